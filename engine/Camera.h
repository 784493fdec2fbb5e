#pragma once
// Orthographic camera looking along +z. Its view rectangle is centred on the
// camera's world position; `rect` is the normalised part of the screen it
// draws into (a shake edits it).
#include "engine/Behaviour.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine {

class Engine;

class Camera : public Behaviour {
public:
    // First active and enabled camera on an object tagged "MainCamera", or nullptr.
    static Camera* main(Engine& e);

    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float s) { orthographicSize_ = s; }
    Rect rect() const { return rect_; }
    void setRect(Rect r) { rect_ = r; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }

    // Width over height of the camera's part of the screen.
    float aspect() const;
    // The camera's viewport in screen pixels (origin bottom-left).
    Rect pixelRect() const;

    // Screen points are pixels with the origin at the bottom-left; viewport
    // points are 0..1 across the camera's rect. z passes through unchanged.
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;

    CameraView view() const;

private:
    float orthographicSize_ = 5;
    Rect rect_{0, 0, 1, 1};
    Color background_{0.1f, 0.12f, 0.16f, 1};
};

}  // namespace engine
