// Hooks of the first battle's tutorial panels.
#include <algorithm>
#include <string>

#include "battle/ShuijingManager.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Transform.h"

// Pairs a show step with an act step for the crystal upgrade and for two hero summons. The show
// step switches the markers and, for a hero, sets and prints the price; the act step hides them,
// tops up the gold and does the upgrade or summon. A successful summon starts dlMainSk, which
// calls heroSkill after a delay.
void ShuijingManager::teachShowCry() {
    if (auto* ring = cry_quan.get(); ring && ring->activeSelf()) return;
    if (singlData->sceneNum == 1 && singlData->roundNum <= 2 && cry_lv > 1) {
        setShown(up_jian, false);
        setShown(cry_jian, false);
    }
    setShown(cry_quan, true);
}

void ShuijingManager::teachUpCry() {
    setShown(cry_quan, false);
    if (cry_lv <= 3) {
        // The lesson pays what the coins lack (they never drop below zero) and
        // fills the lives no further than the new full count.
        singlData->zhaoGold = std::max(singlData->zhaoGold, price_upCry);
        stepUpgrade(transform()->position() + engine::Vec3(0, -0.1f, 0), false);
        if (sj_life_now > sj_life_begin) {
            sj_life_now = sj_life_begin;
            upHpByLife(sj_life_now, sj_life_begin);
        }
    }
    setShown(cry_quan, false);
}

void ShuijingManager::teachFsShow() {
    setShown(youquan1, true);
    setShown(youquan2, false);
    priceZh_hero = 40;
    setLabel(youquan1.get(), std::to_string(priceZh_hero));
}

void ShuijingManager::teachFsZhao() {
    setShown(youquan1, false);
    setShown(youquan2, false);
    // Matches the price of 40 set in teachFsShow and goes in before the summon is tried.
    singlData->zhaoGold += 40;
    const GameData::HeroType kind = teamSlot(1);
    if (!heroSummonAt(1, kind)) return;
    startRoutine(dlMainSk(2));
    // Slot 1 may hold a kind other than Fashi; that hero is still summoned, but the next panel
    // stays closed.
    if (kind == GameData::HeroType::Fashi && singlData->mysaveData.ifTchNe1) showTeach5();
}

void ShuijingManager::teachJjShow() {
    setShown(youquan1, false);
    setShown(youquan2, true);
    priceZh_hero = 100;
    setLabel(youquan2.get(), std::to_string(priceZh_hero));
}

void ShuijingManager::teachJjZhao() {
    setShown(youquan1, false);
    setShown(youquan2, false);
    singlData->zhaoGold += 100;
    if (heroSummonAt(2, GameData::HeroType::Jujishou)) startRoutine(dlMainSk(3));
}

// The number is one above the summon slot: slot 1 passes 2 and slot 2 passes 3. The 30 is added to
// douNum before heroSkill runs.
engine::Routine ShuijingManager::dlMainSk(int which) {
    co_await engine::wait::seconds(2);
    singlData->douNum += 30;
    heroSkill(which);
}
