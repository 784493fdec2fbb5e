/*
 * Flies straight through whatever it hits and keeps the ids in lsDamId, so later frames within
 * reach do no more damage. Leaving the scene is what ends it.
 */
#include "combat/dan_fengmo.h"

#include <algorithm>

#include "battle/SpawnManager.h"
#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "engine/Log.h"

void dan_fengmo::start() {
    sm = ShotKit::spawnManager(engine());
    xuanzh = ShotKit::faceOnce(transform(), {1, 0}, _dir);
}

void dan_fengmo::MoveByVector2d(float speedNow, engine::Vec2 dir) {
    ShotKit::moveStraight(transform(), speedNow, dir, float(engine().time().deltaTime()));
}

void dan_fengmo::update() {
    if (gameObject()->destroyRequested()) return;
    MoveByVector2d(speed, _dir);
    const engine::Vec3 p = transform()->position();
    auto touches = [&](engine::GameObject* go) {
        // Without this check a unit would be hit in each frame of the crossing: at speed 3,
        // passing through a reach of 0.7 on both sides takes up to 1.4 / 3, about 0.47 s.
        if (std::find(lsDamId.begin(), lsDamId.end(), go->instanceId()) != lsDamId.end()) return false;
        // The test point lies 0.5 above the object's position: one at (2, 1) is tested at (2,
        // 1.5).
        const engine::Vec3 aim = go->transform()->position() + engine::Vec3(0, 0.5f, 0);
        return CommonSet::GetDistance(aim, p) < touchDis;
    };
    if (engine::GameObject* cry = ShotKit::crystal(engine()); cry && touches(cry)) {
        lsDamId.push_back(cry->instanceId());
        ShotKit::hitUnit(cry, gameObject(), args);
    }
    for (engine::GameObject* u : ShotKit::onlineUnits(sm.get()))
        if (touches(u)) {
            lsDamId.push_back(u->instanceId());
            engine::log::debug("散花命中。。。。。。。。。。。。。。");
            ShotKit::hitUnit(u, gameObject(), args);
        }
    if (!CommonSet::allInScene(p)) engine().destroy(gameObject());
}
