/*
 * Steers by steerStep with a growing turn angle and bursts once it is within 1 of the end point.
 */
#include "combat/dan_fs_sk2.h"

#include "combat/EffectManager.h"
#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"

void dan_fs_sk2::start() {
    moveSpeed = 2.5f;
    circleAngle = 0;
}

void dan_fs_sk2::update() {
    if (gameObject()->destroyRequested()) return;
    const float dt = float(engine().time().deltaTime());
    // Copied in every update, so a changed Endpos takes effect in the next frame.
    destination = Endpos;
    // Speed grows only while the angle to the end point is large enough: with startAngl 30, from
    // 31.1 upwards.
    if (CommonSet::getAngle(transform()->position(), destination) >= startAngl + 1.1f) moveSpeed += 1 * dt;
    circleAngle += 11 * dt;
    steerStep(dt);
    const engine::Vec3 p = transform()->position();
    if (CommonSet::GetDistance(p, destination) >= 1.0f) return;
    if (EffectManager* em = ShotKit::effects(engine()))
        if (engine::GameObject* burst = em->getEffct(58)) burst->transform()->setPosition(p);
    ShotKit::shakeSmall(engine());
    ShotKit::blast(engine(), p, 2, gameObject(), args);
    engine().destroy(gameObject());
}
