/*
 * Copies one of four fixed paths at start and moves towards its current point every frame, with a
 * step that does not depend on frame time.
 */
#include "combat/YanmoMove.h"

#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "engine/Rigidbody2D.h"

void YanmoMove::start() {
    static const std::vector<engine::Vec3> paths[4] = {
        {{11, 3, 1}, {0, 3, 1}, {-2.6f, 0.5f, 1}},
        {{12, 3, 1}, {0, 2, 1}, {-2.6f, 0.5f, 1}},
        {{12, -3, 1}, {0, -2, 1}, {-2.6f, 0.5f, 1}},
        {{11, -3, 1}, {0, -3, 1}, {-2.6f, 0.5f, 1}},
    };
    path = paths[CommonSet::getRandInt(0, 4)];
    next = 0;
}

void YanmoMove::update() {
    if (next >= path.size()) return;
    const engine::Vec3 p = transform()->position();
    const engine::Vec3 goal = path[next];
    const engine::Vec3 to = goal - p;
    const float len = to.length();
    // Within 0.05 the walker lands exactly on the goal, which avoids overshooting and dividing by
    // zero. At a distance of 0.2 it covers a quarter of the way, which is 0.05.
    const engine::Vec3 at = len < 0.05f ? goal : p + to * (0.05f / len);
    if (auto* body = getComponent<engine::Rigidbody2D>()) body->movePosition({at.x, at.y});
    transform()->setPosition(at);
    const engine::Vec3 left = goal - at;
    if (left.x * left.x + left.y * left.y + left.z * left.z < 1e-10f && next + 1 < path.size()) ++next;
}
