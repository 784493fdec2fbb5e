/*
 * Re-aims at target in every update, yet heals whichever fitting monster it touches first, which
 * need not be the target. It ends on that touch, when the target is gone or dead, or outside the
 * scene.
 */
#include "combat/danAddHP.h"

#include "combat/GuaiBase.h"
#include "battle/SpawnManager.h"
#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"

void danAddHP::start() {
    speed = 5;
    sm = ShotKit::spawnManager(engine());
    xuanzh = ShotKit::faceOnce(transform(), {-1, 0}, _dir);
}

void danAddHP::MoveByVector2d(float speedNow, engine::Vec2 dir) {
    ShotKit::moveStraight(transform(), speedNow, dir, float(engine().time().deltaTime()));
}

void danAddHP::update() {
    if (gameObject()->destroyRequested()) return;
    engine::GameObject* t = target.get();
    if (!t || ShotKit::guaiLife(t) <= 0) {
        engine().destroy(gameObject());
        return;
    }
    const engine::Vec3 d = (t->transform()->position() - transform()->position()).normalized();
    _dir = {d.x, d.y};
    MoveByVector2d(speed, _dir);
    const engine::Vec3 p = transform()->position();
    for (engine::GameObject* g : ShotKit::liveGuai(sm.get())) {
        GuaiBase* gb = ShotKit::guai(g);
        // Without args the kind filter is off and any live monster in reach can be healed.
        if (!gb || (args && gb->_gt == args->gt)) continue;
        if (CommonSet::GetDistance(g->transform()->position(), p) < touchDis) {
            gb->beAddHp();
            engine().destroy(gameObject());
            // Leaving at the first touch limits the shot to one heal, even when several monsters
            // are in reach.
            return;
        }
    }
    if (!CommonSet::allInScene(p)) engine().destroy(gameObject());
}
