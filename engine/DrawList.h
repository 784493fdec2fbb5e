#pragma once
// The recorded draw requests of one frame. Game and engine code only emit these;
// a back end consumes them (the null back end keeps the last frame for tests).
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class DrawKind : std::uint8_t { Sprite, Image, Text };

enum class TextAlign : std::uint8_t { Left, Center, Right };

struct DrawRequest {
    DrawKind kind = DrawKind::Sprite;
    // World requests (Sprite) are in world units and go through the camera;
    // interface requests (Image, Text) are already in screen pixels, origin bottom-left.
    bool screenSpace = false;
    std::string sprite;        // resource path of the picture ("" = plain colour)
    std::string text;          // Text: UTF-8 label
    std::string clip;          // skeletal objects: the clip playing now
    std::string objectName;    // name of the object that asked (for tests and placeholders)
    Vec2 center;               // centre of the drawn rectangle
    Vec2 size;                 // full width and height, after scale
    float rotation = 0;        // degrees, counter-clockwise
    float z = 0;               // world depth: larger z is drawn behind
    int order = 0;             // submission order inside its layer (hierarchy order for UI)
    Color color;
    float fillAmount = 1;      // 0..1, horizontal fill from the left
    int fontSize = 24;         // Text: pixel size on screen
    TextAlign align = TextAlign::Center;
    bool flipX = false;
    // Interface: drawn only inside `mask` (screen pixels) when `masked`.
    bool masked = false;
    Rect mask;
};

struct CameraView {
    Vec2 position;             // world centre
    float orthographicSize = 5;  // half of the visible height in world units
    Rect viewport{0, 0, 1, 1};   // normalised rectangle of the screen
    Color background{0.1f, 0.12f, 0.16f, 1};
};

struct DrawList {
    CameraView camera;
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<DrawRequest> world;      // sorted back to front before submission
    std::vector<DrawRequest> interface;  // hierarchy order, drawn over the world
    void clear() { world.clear(); interface.clear(); }
};

}  // namespace engine
