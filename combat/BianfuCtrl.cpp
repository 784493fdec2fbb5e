/*
 * Runs the shared fighter steps each frame, then either walks to endPostion or lets the attack
 * timer run, with a distance of 0.5 as the border between the two.
 */
#include "combat/BianfuCtrl.h"

#include "core/CommonSet.h"
#include "engine/Engine.h"

BianfuCtrl::BianfuCtrl()
    : MoverFighter({4, 0.7f, 1.1f - 1.5f, -0.3f, 1.5f, 7, 12, 4, 11, 5, 9, "移动",
                    {18, 36, -500, -500, 0.1f}, {40, 45, -245, -500, 0.33f}}) {}

void BianfuCtrl::MovePoints(engine::Vec3 point) {
    const engine::Vec3 p = transform()->position();
    const engine::Vec3 to = point - p;
    const float len = to.length();
    // Within 0.02 the point itself is taken, which prevents overshoot and a division by zero.
    transform()->setPosition(len <= 0.02f ? point : p + to * (0.02f / len));
}

void BianfuCtrl::update() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    if (!frameHead()) return;
    stateStep();
    flight(dt);
    if (dead) return;
    if (GetDistance(transform()->position(), endPostion) > 0.5f) {
        // States 1 and 2 are kept while walking; any other becomes 1.
        state = 1 == state || state == 2 ? state : 1;
        walkTo(endPostion, dt);
    } else {
        attackTimer(dt);
    }
}
