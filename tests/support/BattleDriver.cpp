/*
 * Finds the battle's managers by tag on each call and steers the fight through them, keeping no
 * battle state between calls. playToVictory() loops over perk choices, rounds of kills and short
 * runs of frames until won() holds; the kills go through the monsters' ordinary damage component,
 * so the game's own death handling runs.
 */
#include "tests/support/BattleDriver.h"

#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "battle/sanOneMgr.h"
#include "combat/EneBeDam.h"
#include "core/AttackEventArgs.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"

SpawnManager* BattleDriver::spawnManager() const {
    return engine::tagged<SpawnManager>(e_, GameData::tagSpwan);
}

UIManager* BattleDriver::battleScreen() const {
    return engine::tagged<UIManager>(e_, GameData::tagUi);
}

bool BattleDriver::won() const {
    UIManager* u = battleScreen();
    // The panel standing at y = 0 only says that the battle has ended; fail_show tells defeat from
    // victory.
    return u && u->uiSuccess && u->uiSuccess->transform()->localPosition().y == 0 && !u->fail_show->activeSelf();
}

bool BattleDriver::killOne(float maxX) {
    SpawnManager* s = spawnManager();
    engine::GameObject* g = nullptr;
    for (const auto& entry : s->guaiStructList)
        if (entry.obj && entry.obj->transform()->position().x < maxX) {
            g = entry.obj.get();
            break;
        }
    if (!g) return false;
    AttackEventArgs shot;
    shot.hType = GameData::HeroType::ZhuShui;
    shot.skill_ID = 11;
    shot.skill_damage = 1;
    shot.skill_pos = g->transform()->position();
    if (auto* d = g->getComponent<EneBeDam>()) d->eneBeDam(nullptr, shot);
    stepFrames(1);
    // Success means the monster has left the spawn list after one frame. One without the damage
    // component takes no hit, stays listed and gives false.
    return !s->ifInGuaiLs(g->instanceId());
}

void BattleDriver::killAll(float reach) {
    // Stops at the first failed kill; the bound of 200 ends the loop even if monsters keep
    // arriving.
    for (int guard = 0; guard < 200; ++guard)
        if (!killOne(reach)) return;
}

bool BattleDriver::playToVictory(double limit, float reach) {
    double t = 0, nextKill = 0;
    while (t < limit && !won()) {
        UIManager* u = battleScreen();
        sanOneMgr* p = u ? u->sanOneUI->getComponent<sanOneMgr>() : nullptr;
        // A perk choice also stops time, so it is handled before the freeze check below. It adds
        // nothing to `t`.
        if (p && p->waitingChoice() && e_.time().timeScale() == 0) {
            p->handClick(p->lsThisSan[0]);
            stepFrames(15);
            continue;
        }
        if (e_.time().timeScale() == 0) return false;
        if (t >= nextKill) {
            killAll(reach);
            nextKill = t + 2;
        }
        // Thirty frames count as half a second, and kills come every 2 seconds, so on every fourth
        // pass. The run ends early if the game pauses.
        for (int f = 0; f < 30 && e_.time().timeScale() > 0; ++f) stepFrames(1);
        t += 0.5;
    }
    return won();
}
