/*
 * Steps a lobbed shell through its flight by hand and blasts what is near once it falls back to
 * launch height. A throw stores the speeds, puts a mark at the expected landing point and sets the
 * state to 1. From then on the update alone drives flight, landing and blast, one state after the
 * other.
 */
#include "combat/DanDantou.h"

#include <cmath>

#include "combat/EffectManager.h"
#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"

void DanDantou::randShot() {
    switch (CommonSet::getRandInt(1, 4)) {
        case 1: jitui_1(); break;
        case 2: jitui_2(); break;
        default: jitui_3(); break;
    }
}

void DanDantou::jitui_1() { throwArc(5.6f, 50, 306, -970, -90); }
void DanDantou::jitui_2() { throwArc(8, 35, 340, -850, -100); }
void DanDantou::jitui_3() { throwArc(10.4f, 28, 340, -640, -100); }

// `landing` only places the mark; the flight comes from the other numbers, so they must be changed
// together. On the first arc the lift is spent after about 306 / 970 = 0.32 s and the shell is
// back down after about 0.63 s, having moved 90 * 0.1 * 0.63 = 5.7 toward -x, close to the mark at
// 5.6.
void DanDantou::throwArc(float landing, float angle, float launch, float accel, float xs) {
    lent = landing;
    angl = angle;
    moveSpeed = launch;
    speed_a = accel;
    xSpeed = xs;
    lastPos = transform()->position();
    jitui_per = 0.1f;
    state = 1;
    showQuan();
}

void DanDantou::showQuan() {
    EffectManager* em = ShotKit::effects(engine());
    engine::GameObject* mark = em ? em->getEff2(1) : nullptr;
    if (!mark) return;
    mark->transform()->setLocalScale(mark->transform()->localScale() * 0.5f);
    mark->transform()->setPosition({lastPos.x - lent, lastPos.y, 2});
    qan = mark;
}

void DanDantou::MoveByVector2d2(float speedNow, engine::Vec2 dir) {
    ShotKit::moveStraight(transform(), speedNow, dir, float(engine().time().deltaTime()));
}

void DanDantou::update() {
    if (gameObject()->destroyRequested()) return;
    const float dt = float(engine().time().deltaTime());
    timer += dt;
    if (timer > 3)
        if (engine::GameObject* m = qan.get()) engine().destroy(m);
    if (state == 1) {
        speed_a += -21 * dt;
        moveSpeed += speed_a * dt;
        engine::Vec3 p = transform()->position();
        // The 0.05 margin keeps the first frame, still at launch height, from counting as a
        // landing. The blast follows in the next update.
        if (p.y < lastPos.y - 0.05f) {
            moveSpeed = speed_a = xSpeed = 0;
            p.y += 0.06f;
            transform()->setPosition(p);
            state = 2;
            return;
        }
        const engine::Vec3 stepBy{xSpeed * dt * jitui_per, moveSpeed * std::sin(angl * engine::kDeg2Rad) * dt * jitui_per, 0};
        transform()->translate(stepBy);
        transform()->setRotationZ(CommonSet::VectorAngle360(engine::Vec3(1, 0), stepBy));
        return;
    }
    if (state != 2) return;
    const engine::Vec3 p = transform()->position();
    if (EffectManager* em = ShotKit::effects(engine()))
        if (engine::GameObject* fx = em->getEff2(5)) fx->transform()->setPosition(p);
    if (engine::GameObject* cry = ShotKit::crystal(engine());
        cry && CommonSet::GetDistance(cry->transform()->position(), p) < 2)
        ShotKit::hitUnit(cry, gameObject(), args);
    for (engine::GameObject* u : ShotKit::onlineUnits(ShotKit::spawnManager(engine())))
        if (CommonSet::GetDistance(u->transform()->position(), p) < 2) ShotKit::hitUnit(u, gameObject(), args);
    ShotKit::shakeStrong(engine());
    if (engine::GameObject* m = qan.get()) engine().destroy(m);
    engine().destroy(gameObject());
    state = 3;
}
