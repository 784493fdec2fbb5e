#include "combat/dan_fs.h"

#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"

void dan_fs::start() {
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

void dan_fs::update() {
    if (gameObject()->destroyRequested()) return;
    engine::GameObject* t = targetObj.get();
    if (!t) {
        engine().destroy(gameObject());
        return;
    }
    const float dt = float(engine().time().deltaTime());
    destination = t->transform()->position();
    moveSpeed += 10 * dt;
    circleAngle += 11 * dt;
    ShotKit::steer(transform(), destination, circleAngle, moveSpeed, dt, moveDir, targetAngle);
    if (CommonSet::GetDistance(transform()->position(), destination) < 0.5f) {
        ShotKit::hitGuai(t, gameObject(), args);
        engine().destroy(gameObject());
        return;
    }
    if (!CommonSet::allInScene(destination)) engine().destroy(gameObject());
}
