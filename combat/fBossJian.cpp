/*
 * Climbs past y = 10, picks a target once, then stays alive while three marks and their falling
 * swords are spawned. tarPos follows the target for as long as it exists, so later strikes go
 * where it has moved to. The delayed strikes are coroutines of this object and use its fields.
 */
#include "combat/fBossJian.h"

#include <vector>

#include "combat/EffectManager.h"
#include "battle/SpawnManager.h"
#include "combat/ShotKit.h"
#include "combat/fBossDimian.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "heroes/HeroBase.h"

void fBossJian::start() {
    effmgr = ShotKit::effects(engine());
    spm = ShotKit::spawnManager(engine());
}

void fBossJian::update() {
    if (gameObject()->destroyRequested()) return;
    if (step == 0) {
        _dir = {0, 1};
        ShotKit::moveStraight(transform(), speed, _dir, float(engine().time().deltaTime()));
        if (transform()->position().y > 10) {
            step = 1;
            // If no unit qualifies, tar stays empty and no swords are cast; the object just waits
            // out its timer.
            tar = getTar();
            if (engine::GameObject* t = tar.get()) {
                tarPos = t->transform()->position();
                jian3();
            }
        }
        return;
    }
    if (engine::GameObject* t = tar.get()) tarPos = t->transform()->position();
    timer += float(engine().time().deltaTime());
    // The count starts after the climb. The last strike is due 2 s in, so 5 s leaves room for it.
    if (timer > 5) engine().destroy(gameObject());
}

engine::GameObject* fBossJian::getTar() {
    std::vector<engine::GameObject*> all, heroes;
    for (engine::GameObject* u : ShotKit::onlineUnits(spm.get())) {
        auto* h = u->getComponent<HeroBase>();
        if (!h || h->dead || h->isMainSking) continue;
        all.push_back(u);
        if (h->npt == GameData::NpcTp::hero) heroes.push_back(u);
    }
    // Soldiers count only when no hero qualifies: with one hero and four soldiers, the hero is
    // taken for certain.
    const std::vector<engine::GameObject*>& pool = heroes.empty() ? all : heroes;
    if (pool.empty()) return nullptr;
    // The upper bound is exclusive, so three units give an index of 0 to 2; the empty pool has to
    // be ruled out first.
    return pool[static_cast<std::size_t>(CommonSet::getRandInt(0, static_cast<int>(pool.size())))];
}

// The first strike falls at once and the others 1 s and 2 s later, each on its own routine.
void fBossJian::jian3() {
    yujing();
    startRoutine(dlYujing(1));
    startRoutine(dlYujing(2));
}

engine::Routine fBossJian::dlYujing(float seconds) {
    co_await engine::wait::seconds(seconds);
    yujing();
}

void fBossJian::yujing() {
    EffectManager* m = effmgr.get();
    engine::GameObject* mark = m ? m->getEff2(9) : nullptr;
    if (!mark) return;
    mark->transform()->setLocalScale(mark->transform()->localScale() * 0.5f);
    quan = mark;
    // A unit gone since the last strike: the mark goes where it was last seen.
    if (engine::GameObject* t = tar.get()) tarPos = t->transform()->position();
    mark->transform()->setPosition({tarPos.x, tarPos.y, 2});
    castLuojian(args, mark);
}

void fBossJian::castLuojian(const std::shared_ptr<EnemyAttackEventArgs>& record, engine::GameObject* mark) {
    EffectManager* m = effmgr.get();
    engine::GameObject* sword = m ? m->getEff2(8) : nullptr;
    if (!sword) return;
    // Sharing the mark's x is what makes the sword meet it, since fBossDimian moves only
    // downwards.
    sword->transform()->setPosition({mark->transform()->position().x, 8, 0});
    if (auto* d = sword->getComponent<fBossDimian>()) {
        // From here the sword is in charge of the mark and destroys it when it strikes; quan in
        // this class is overwritten by the next mark.
        d->quan = mark;
        d->speed = 5;
        d->args = record;
    }
}
