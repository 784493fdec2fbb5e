#pragma once
// World units to window pixels through an orthographic camera and its viewport.
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine::sdl {

class CameraMapping {
public:
    CameraMapping(const CameraView& camera, int screenWidth, int screenHeight);

    // The camera's viewport in window pixels, origin bottom-left.
    Rect viewportPixels() const { return viewport_; }
    // Window pixels per world unit (0 for a degenerate camera).
    float pixelsPerUnit() const { return ppu_; }
    // A world point in window pixels, origin bottom-left.
    Vec2 worldToScreen(Vec2 world) const;

private:
    Rect viewport_;
    Vec2 cameraPos_;
    float ppu_ = 0;
};

}  // namespace engine::sdl
