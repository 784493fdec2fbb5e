/*
 * Recounts achievement progress from the save, refreshes the rows and shows the reward window.
 * Opening the panel leads to doInit, which runs the counters one after another; each resets its
 * achievement ids and then advances them for what the save holds. rankAllBeans comes last because
 * the rows show the finished records and, while being drawn, collect ifshowTan for the lobby
 * button. A claim from a row skips the counting and goes straight to rankAllBeans and showGetUI.
 */
#include "shop/scoreMgr.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/CardKind.h"
#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/HeroKind.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RefUi.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "lobby/HondMgr.h"
#include "shop/scoreBean.h"

namespace {

constexpr int kTopSkill = 7;
constexpr int kTopRelic = 6;

SingtonData* sd() { return SingtonData::getInstance(); }

void resetAll(std::initializer_list<int> ids) {
    for (int id : ids) sd()->upScoreDtO(id);
}
void advanceAll(std::initializer_list<int> ids) {
    for (int id : ids) sd()->upScoreDt(id);
}

// Advances the achievements once per hero in the game that `pred` holds for; only the
// kinds the unlock and level achievements count when `unlockScores`.
template <class Pred> void countHeroes(bool unlockScores, std::initializer_list<int> ids, Pred pred) {
    // Resetting first makes the count start over; otherwise opening the panel again would add the
    // same heroes once more.
    resetAll(ids);
    for (const HeroKind& k : heroKinds()) {
        if (!k.inGame || (unlockScores && !k.unlockScores)) continue;
        if (const SavedHeroMsg* m = sd()->mysaveData.heroMsg(k.type); m && pred(*m)) advanceAll(ids);
    }
}

template <class Pred> void countCards(std::initializer_list<int> ids, Pred pred) {
    resetAll(ids);
    for (const CardKind& k : cardKinds())
        if (const SavedCardMsg* c = sd()->mysaveData.cardMsg(k.id); c && pred(*c)) advanceAll(ids);
}

// Achievement 10: every piece the forge makes (all but the four base pieces)
// forged at least once.
void countForged() {
    const std::vector<int>& forged = sd()->mysaveData.lsZhuzao;
    bool all = true;
    // The search stops at the first piece not yet forged. With four ids skipped, 64 different
    // pieces have to be in the list.
    for (int id = 1; id <= 68 && all; ++id)
        if (id != 1 && id != 2 && id != 35 && id != 52)
            all = std::find(forged.begin(), forged.end(), id) != forged.end();
    resetAll({10});
    if (all) advanceAll({10});
}

// Looks at the entry of level `last` alone, counted from 1: 25 reads levels[24]. A shorter list
// means not cleared, and the size test must come first to keep the index in range.
bool clearedLast(const std::vector<int>& levels, std::size_t last) {
    return levels.size() >= last && levels[last - 1] == 2;
}

}  // namespace

void scoreMgr::start() {
    ifshowTan = false;
    hideGet();
    doInit();
}

void scoreMgr::doInit() {
    ifshowTan = false;
    // A list of any other length is set up anew before the counters address it by id. They cover
    // ids 1 to 8 and 10 to 23; 9 and 24 to 26 are not counted here.
    if (sd()->mysaveData.lsScore.size() != 26) sd()->iniScoreDt();
    upHerLock();
    upCardLock();
    upHerLv();
    upHerSk();
    upHerSts();
    upCardLv();
    upRoundlock();
    countForged();
    rankAllBeans();
}

void scoreMgr::upHerLock() {
    countHeroes(true, {1, 2, 3}, [](const SavedHeroMsg& m) { return m.unLock; });
}

void scoreMgr::upCardLock() {
    countCards({4, 5, 6}, [](const SavedCardMsg& c) { return c.lv > 0; });
}

void scoreMgr::upHerLv() {
    countHeroes(true, {7, 8}, [](const SavedHeroMsg& m) { return m.hero_lv >= 100; });
}

// All three skills must stand at exactly level 7. Every hero in the game is considered, whatever
// its unlockScores mark.
void scoreMgr::upHerSk() {
    countHeroes(false, {11, 12}, [](const SavedHeroMsg& m) {
        return m.skill_1_lv == kTopSkill && m.skill_2_lv == kTopSkill && m.skill_3_lv == kTopSkill;
    });
}

// Relics at their top level.
void scoreMgr::upHerSts() {
    countHeroes(false, {13, 14},
                [](const SavedHeroMsg& m) { return m.unLock && m.sts_lv >= kTopRelic; });
}

void scoreMgr::upCardLv() {
    countCards({15, 16, 17}, [](const SavedCardMsg& c) { return c.lv >= 100; });
}

// Chapters passed on each difficulty: the whole normal chapter, the last level on hard and hell.
void scoreMgr::upRoundlock() {
    const SaveData& s = sd()->mysaveData;
    // The position decides the id, 18 + i, so the order matters: i = 3 is the second chapter on
    // hard and feeds achievement 21.
    const bool done[6] = {s.ifPassCom_1,
                          s.ifPassCom_2,
                          clearedLast(s.unlock_sc1_lv2, 25),
                          clearedLast(s.unlock_sc2_lv2, 35),
                          clearedLast(s.unlock_sc1_lv3, 25),
                          clearedLast(s.unlock_sc2_lv3, 35)};
    for (int i = 0; i < 6; ++i) {
        sd()->upScoreDtO(18 + i);
        if (done[i]) sd()->upScoreDt(18 + i);
    }
}

void scoreMgr::rankAllBeans() {
    const auto& ls = sd()->mysaveData.lsScore;
    for (std::size_t k = 0; k < lsBeans.size() && k < ls.size(); ++k) {
        scoreBean* b = lsBeans[k].get();
        if (b == nullptr) continue;
        b->initByData(ls[k]);
    }
    // Must follow the loop, since drawing the rows is what raises ifshowTan for a claimable one.
    if (HondMgr* hd = hongMgr ? hongMgr->getComponent<HondMgr>() : nullptr) hd->setBtnTan(9, ifshowTan);
}

void scoreMgr::showGetUI(int zuan) {
    if (!showGet) return;
    showGet->setActive(true);
    engine::Transform* t = showGet->transform();
    // A punch cut short by another claim can leave the scale off 1, so it is put back before the
    // next one starts.
    t->setLocalScale({1, 1, 1});
    engine::tween::punchScale(t, {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
    if (drop1) {
        if (auto* txt = drop1->transform()->find("Text"); txt)
            if (auto* tx = txt->gameObject()->getComponent<engine::Text>()) tx->setText("x" + std::to_string(zuan));
        drop1->setActive(false);
    }
    // A second claim within the 0.2 s wait would otherwise leave two routines revealing the same
    // icon.
    stopRoutine("drop");
    startRoutine("drop", delayDrop());
}

void scoreMgr::hideGet() { engine::setShown(showGet, false); }

engine::Routine scoreMgr::delayDrop() {
    co_await engine::wait::seconds(0.2);
    // Tested again after the wait, because the object may have gone in the meantime.
    if (!drop1) co_return;
    drop1->setActive(true);
    engine::Transform* t = drop1->transform();
    t->setLocalScale({0.8f, 0.8f, 0.8f});
    engine::tween::punchScale(t, {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
}
