/*
 * Falls straight down until it is near the mark in quan, then deals all its damage in one frame
 * and destroys both mark and itself. The move of step from 0 to 1 keeps later updates from
 * striking again.
 */
#include "combat/fBossDimian.h"

#include "combat/EffectManager.h"
#include "battle/SpawnManager.h"
#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"

void fBossDimian::start() {
    _dir = {0, -1};
    step = 0;
    effmgr = ShotKit::effects(engine());
    spm = ShotKit::spawnManager(engine());
}

void fBossDimian::update() {
    if (gameObject()->destroyRequested() || step != 0) return;
    ShotKit::moveStraight(transform(), speed, _dir, float(engine().time().deltaTime()));
    engine::GameObject* mark = quan.get();
    // With the mark gone there is nothing to strike, so the sword falls on until it leaves the
    // scene.
    if (!mark) {
        if (!CommonSet::allInScene(transform()->position())) engine().destroy(gameObject());
        return;
    }
    const engine::Vec3 m = mark->transform()->position();
    // The strike begins up to 3.2 short of the mark, but reach is measured from the mark: at 2.5
    // from it a unit is hit and the crystal is not.
    if (CommonSet::GetDistance(transform()->position(), m) >= 3.2f) return;
    step = 1;
    if (EffectManager* f = effmgr.get())
        if (engine::GameObject* hit = f->getEff2(10)) hit->transform()->setPosition(m);
    if (engine::GameObject* cry = ShotKit::crystal(engine());
        cry && CommonSet::GetDistance(cry->transform()->position(), m) < 2)
        ShotKit::hitUnit(cry, gameObject(), args);
    for (engine::GameObject* u : ShotKit::onlineUnits(spm.get()))
        if (CommonSet::GetDistance(u->transform()->position(), m) < 3) ShotKit::hitUnit(u, gameObject(), args);
    ShotKit::shakeStrong(engine());
    engine().destroy(mark);
    engine().destroy(gameObject());
}
