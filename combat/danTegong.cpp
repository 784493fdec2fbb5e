/*
 * Keeps its course along _dir and tests nothing but the crystal, ending at that hit or outside the
 * scene. The speed has to be supplied from outside, as it is 0 by default.
 */
#include "combat/danTegong.h"

#include "combat/EffectManager.h"
#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"

void danTegong::start() { xuanzh = ShotKit::faceOnce(transform(), {-1, 0}, _dir); }

void danTegong::MoveByVector2d(float speedNow, engine::Vec2 dir) {
    ShotKit::moveStraight(transform(), speedNow, dir, float(engine().time().deltaTime()));
}

void danTegong::update() {
    if (gameObject()->destroyRequested()) return;
    MoveByVector2d(speed, _dir);
    const engine::Vec3 p = transform()->position();
    // Without a crystal this test is skipped and the shot flies on to the scene's edge.
    if (engine::GameObject* cry = ShotKit::crystal(engine());
        cry && CommonSet::GetDistance(cry->transform()->position(), p) < touchDis) {
        ShotKit::hitUnit(cry, gameObject(), args);
        if (EffectManager* em = ShotKit::effects(engine()))
            if (engine::GameObject* fx = em->getEff2(20)) fx->transform()->setPosition({p.x, p.y, -7});
        engine().destroy(gameObject());
        return;
    }
    if (!CommonSet::allInScene(p)) engine().destroy(gameObject());
}
