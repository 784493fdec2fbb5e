/*
 * Flies by steerStep while speed and turn angle grow, then spawns its two landing effects and
 * hands its args on to the bomb's danSanhua.
 */
#include "combat/danShao.h"

#include "combat/EffectManager.h"
#include "combat/ShotKit.h"
#include "combat/danSanhua.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"

void danShao::start() {
    moveSpeed = 4.2f;
    circleAngle = float(CommonSet::getRandInt(-25, -16));
    transform()->rotateZ(circleAngle);
}

void danShao::update() {
    if (gameObject()->destroyRequested()) return;
    const float dt = float(engine().time().deltaTime());
    moveSpeed += 10 * dt;
    // The angle starts below zero and grows by 11 a second, so the side turn fades and then
    // changes sign: from -22 it reaches 0 after 2 s.
    circleAngle += 11 * dt;
    steerStep(dt);
    const engine::Vec3 p = transform()->position();
    if (CommonSet::GetDistance(p, destination) >= 0.5f) return;
    const engine::Vec3 at{p.x, p.y, p.z - 1};
    if (EffectManager* em = ShotKit::effects(engine())) {
        if (engine::GameObject* flash = em->getEff2(24)) flash->transform()->setPosition(at);
        if (engine::GameObject* bomb = em->getEff2(23)) {
            bomb->transform()->setPosition(at);
            if (danSanhua* s = bomb->getComponent<danSanhua>()) s->args = args;
        }
    }
    engine().destroy(gameObject());
}
