/*
 * Each frame moves the wave, then tests the scene bounds, the crystal and the units in that order,
 * striking with the shared args record; _dir has to be set before start, which turns the object by
 * it once.
 */
#include "combat/FbossDan.h"

#include <algorithm>

#include "battle/SpawnManager.h"
#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"

void FbossDan::start() {
    guaiIDList.clear();
    spm = ShotKit::spawnManager(engine());
    xuanzh = ShotKit::faceOnce(transform(), {1, 0}, _dir);
}

void FbossDan::update() {
    if (gameObject()->destroyRequested()) return;
    ShotKit::moveStraight(transform(), speed, _dir, float(engine().time().deltaTime()));
    const engine::Vec3 p = transform()->position();
    if (!CommonSet::allInScene(p)) {
        engine().destroy(gameObject());
        return;
    }
    if (engine::GameObject* cry = ShotKit::crystal(engine());
        cry && CommonSet::GetDistance(cry->transform()->position(), p) < 0.3f) {
        ShotKit::hitUnit(cry, gameObject(), args);
        engine().destroy(gameObject());
    }
    const bool right = _dir.x >= 0;
    // The hit box trails the wave: it starts 2 behind the centre and is 2.5 long, so a wave at x =
    // 10 going right covers 8 to 10.5.
    const engine::Vec3 from = p + engine::Vec3{right ? -2.0f : 2.0f, 0, 0};
    for (engine::GameObject* u : ShotKit::onlineUnits(spm.get())) {
        if (std::find(guaiIDList.begin(), guaiIDList.end(), u->instanceId()) != guaiIDList.end()) continue;
        if (!CommonSet::ifInRange(u->transform()->position(), from, right, GameData::RangeType::juxing, 2.5f, 1.2f))
            continue;
        guaiIDList.push_back(u->instanceId());
        ShotKit::hitUnit(u, gameObject(), args);
    }
}
