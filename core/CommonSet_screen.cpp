// Conversions between world, screen and interface points.
#include <stdexcept>

#include "core/CommonSet.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/RectTransform.h"

namespace {

// Looks the camera up on each call, so a replaced camera is picked up at once. Throwing on a
// missing one lets the conversions below use the reference without a test.
engine::Camera& mainCamera() {
    engine::Camera* cam = engine::Camera::main(engine::Engine::current());
    if (!cam) throw std::runtime_error("no main camera (an active camera tagged \"MainCamera\")");
    return *cam;
}

}  // namespace

// The depth that the camera returns is dropped; only the x and y on the screen remain.
engine::Vec2 CommonSet::WorldPointToScreenPoint(engine::Vec3 world) {
    return mainCamera().worldToScreenPoint(world).xy();
}

engine::Vec2 CommonSet::WorldPointToScreenPoint(float x, float y, float z) {
    return WorldPointToScreenPoint(engine::Vec3(x, y, z));
}

engine::Vec3 CommonSet::ScreenPointToWorldPoint(float x, float y, float planeZ) {
    engine::Vec3 p = mainCamera().screenToWorldPoint(engine::Vec3(x, y, planeZ));
    // The camera's own z is overwritten, so the point lies exactly on the requested plane.
    p.z = planeZ;
    return p;
}

bool CommonSet::IsPointerOverInterface(float x, float y) {
    const engine::EventSystem& es = engine::EventSystem::current();
    // A tap the interface took is its own, even when its element closed on the release.
    return es.isPointerOverGameObject(engine::Vec2(x, y)) || es.clickTakenThisFrame();
}

engine::Vec2 CommonSet::UIPointToScreenPoint(engine::Vec3 world) {
    // Interface objects live in screen pixels.
    return world.xy();
}

engine::Vec3 CommonSet::ScreenPointToUIPoint(engine::RectTransform* rt, float x, float y) {
    // The element's present depth is kept so that moving it to the point does not change its z;
    // without an element the depth is 0.
    const float z = rt ? rt->transform()->position().z : 0.0f;
    return {x, y, z};
}

// A null parent yields the default Vec2 instead of failing.
engine::Vec2 CommonSet::ScreenPointToUILocalPoint(engine::RectTransform* parentRT, float x, float y) {
    engine::Vec2 local;
    if (parentRT) parentRT->screenPointToLocal({x, y}, local);
    return local;
}
