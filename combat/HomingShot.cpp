/*
 * Steers a shot at a moving target: startChase sets the first speed and turn, then chase, run once
 * a frame, re-aims, steers and reports a hit by returning the target.
 */
#include "combat/HomingShot.h"

#include "core/CommonSet.h"
#include "engine/Engine.h"

void HomingShot::startChase(float speed, float circle) {
    moveSpeed = speed;
    circleAngle = circle;
    transform()->rotateZ(circleAngle);
    engine::GameObject* t = targetObj.get();
    if (!t) {
        engine().destroy(gameObject());
        return;
    }
    destination = t->transform()->position();
}

engine::GameObject* HomingShot::chase(const Chase& c) {
    // A shot already marked for destruction must not report another hit.
    if (gameObject()->destroyRequested()) return nullptr;
    engine::GameObject* t = targetObj.get();
    if (!t) {
        engine().destroy(gameObject());
        return nullptr;
    }
    const float dt = float(engine().time().deltaTime());
    destination = t->transform()->position();
    moveSpeed += c.accel * dt;
    circleAngle += c.turn * dt;
    steerStep(dt);
    // Reach is tested before the scene check, so a target hit off the scene still counts.
    if (CommonSet::GetDistance(transform()->position(), destination) < c.reach) return t;
    if (c.endOffScene && !CommonSet::allInScene(destination)) engine().destroy(gameObject());
    return nullptr;
}
