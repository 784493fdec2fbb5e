/*
 * Runs in two phases kept in step: a climb along its own up axis, then a straight flight that ends
 * in effect, sound and blast. The destination must be set before the climb ends, because the dive
 * direction is worked out once at that moment.
 */
#include "combat/danPao.h"

#include "combat/EffectManager.h"
#include "battle/SpawnManager.h"
#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"

void danPao::start() {
    moveSpeed = 6.6f;
    circleAngle = 0;
    step = 0;
    spm = ShotKit::spawnManager(engine());
}

void danPao::MoveByVector2d(float speedNow, engine::Vec2 dir) {
    ShotKit::moveStraight(transform(), speedNow, dir, float(engine().time().deltaTime()));
}

void danPao::update() {
    if (gameObject()->destroyRequested()) return;
    const float dt = float(engine().time().deltaTime());
    if (step == 0) {
        transform()->translate(transform()->up() * (6.6f * dt));
        timer += dt;
        if (timer > 0.6f) {
            _dir = CommonSet::getDir(transform()->position(), destination);
            transform()->setRotationZ(CommonSet::VectorAngle360(engine::Vec3(0, 1), engine::Vec3(_dir)));
            engine::Vec3 p = transform()->position();
            p.z -= 1;
            transform()->setPosition(p);
            step = 1;
        }
        return;
    }
    MoveByVector2d(moveSpeed, _dir);
    const engine::Vec3 p = transform()->position();
    // Arrival is tested once a frame, after the move. At 60 frames a second a step is 6.6 / 60 =
    // 0.11, well inside the 0.5 radius; much longer frames could step across it.
    if (CommonSet::GetDistance(p, destination) >= 0.5f) return;
    if (EffectManager* em = ShotKit::effects(engine()))
        if (engine::GameObject* fx = em->getEffct(55)) fx->transform()->setPosition(p);
    ShotKit::shakeSmall(engine());
    ShotKit::playEff2(engine(), 2);
    ShotKit::blast(engine(), p, 2, gameObject(), args);
    engine().destroy(gameObject());
}
