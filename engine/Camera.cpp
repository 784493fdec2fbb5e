/*
 * Converts points between world, viewport and screen space for an unrotated orthographic view. The
 * viewport step carries the camera position and size, and the screen conversions add the pixel
 * rectangle on top of it. Each conversion reads the current screen size, so results follow a
 * resize.
 */
#include "engine/Camera.h"

#include "engine/Engine.h"

namespace engine {

Camera* Camera::main(Engine& e) {
    for (GameObject* go : e.findGameObjectsWithTag("MainCamera"))
        for (Camera* c : go->getComponents<Camera>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

Rect Camera::pixelRect() const {
    const float w = float(engine().screenWidth());
    const float h = float(engine().screenHeight());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

float Camera::aspect() const {
    const Rect px = pixelRect();
    // An empty viewport gives 1, which avoids a division by zero.
    if (px.height <= 0 || px.width <= 0) return 1;
    return px.width / px.height;
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Vec3 c = transform()->position();
    const float halfH = orthographicSize_;
    const float halfW = orthographicSize_ * aspect();
    // At size 0 both divisors below would be 0, so every point maps to the centre.
    if (halfH == 0) return {0.5f, 0.5f, world.z};
    // With size 5 and aspect 2, a point 10 units right of the camera gets x = 10 / 20 + 0.5 = 1,
    // the right edge.
    return {(world.x - c.x) / (2 * halfW) + 0.5f, (world.y - c.y) / (2 * halfH) + 0.5f, world.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 vp) const {
    const Vec3 c = transform()->position();
    const float halfH = orthographicSize_;
    const float halfW = orthographicSize_ * aspect();
    return {c.x + (vp.x - 0.5f) * 2 * halfW, c.y + (vp.y - 0.5f) * 2 * halfH, vp.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec3 vp = worldToViewportPoint(world);
    const Rect px = pixelRect();
    return {px.x + vp.x * px.width, px.y + vp.y * px.height, world.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Rect px = pixelRect();
    const float vx = px.width != 0 ? (screen.x - px.x) / px.width : 0.5f;
    const float vy = px.height != 0 ? (screen.y - px.y) / px.height : 0.5f;
    return viewportToWorldPoint({vx, vy, screen.z});
}

CameraView Camera::view() const {
    CameraView v;
    v.position = transform()->position().xy();
    v.orthographicSize = orthographicSize_;
    v.viewport = rect_;
    v.background = background_;
    return v;
}

}  // namespace engine
