#include "combat/danLock.h"

#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"

void danLock::start() {
    moveSpeed = 6.2f;
    circleAngle = float(CommonSet::getRandInt(5, 11));
    transform()->rotateZ(circleAngle);
    engine::GameObject* t = targetObj.get();
    if (!t) {
        engine().destroy(gameObject());
        return;
    }
    destination = t->transform()->position();
}

void danLock::update() {
    if (gameObject()->destroyRequested()) return;
    engine::GameObject* t = targetObj.get();
    if (!t) {
        engine().destroy(gameObject());
        return;
    }
    const float dt = float(engine().time().deltaTime());
    destination = t->transform()->position();
    moveSpeed += 5 * dt;
    circleAngle += 15 * dt;
    ShotKit::steer(transform(), destination, circleAngle, moveSpeed, dt, moveDir, targetAngle);
    if (CommonSet::GetDistance(transform()->position(), destination) < 0.5f) {
        ShotKit::hitUnit(t, gameObject(), args);
        engine().destroy(gameObject());
    }
}
