// The perk picker: pools, deals, the freeze while the player chooses, and the
// hand-over of the chosen perks to the crystal.
#include "battle/sanOneMgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/ShuijingManager.h"
#include "battle/soBean.h"
#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Log.h"
#include "engine/RefUi.h"
#include "engine/Tagged.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

// Deals perk ids from two pools, freezes the battle until a choice is made, then passes the chosen
// ids on. beanShowById fills lsThisSan through selSange and opens the deal; a tap reaches record,
// which updates the pools and skill levels, and closeWith, which resumes time and schedules
// applyChoice. nowSelID is 0 while nothing is chosen. dealId_ and closeId_ number the deals and
// closes, so a delayed routine can tell that it belongs to an older one. The pools must be filled,
// as awake does, before the first deal.
void removeOnce(std::vector<int>& list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void sanOneMgr::awake() {
    engine::Engine& e = engine();
    audio_m = engine::tagged<AudioManager>(e, GameData::tagAudio);
    sjm = engine::tagged<ShuijingManager>(e, GameData::tagShuij);
    sington = SingtonData::getInstance();
    sington->selSoneNum = 0;
    sington->endVedio = false;
    lsSelSkill.clear();
    lsSeled.clear();
    lsThisSan.clear();
    lstmpool.clear();
    fillPools();
    showTakeAll(true);
    engine::log::debug("nowwave  " + std::to_string(sington->nowWave));
}

void sanOneMgr::fillPools() {
    // Repeats are meaningful: record removes one copy per pick, so 102 can be taken three times
    // and 105 twice, and repeated ids are also drawn more often.
    lsCmPool = {101, 102, 102, 103, 104, 105, 105, 102, 201, 202, 203, 204, 205, 206, 301, 302, 303, 304, 305};
    if (sington->sceneNum == 2)
        lsSkPool = {110, 150, 160};
    else
        lsSkPool = {120, 130, 140};
}

void sanOneMgr::beanShowById() {
    const bool firstBattle = sington->mysaveData.ifTchNe1;
    // The take-all button is offered at random and no longer once getAll has raised selSoneNum to
    // 2; awake sets that count back to 0.
    showTakeAll(!firstBattle && sington->selSoneNum < 2 && CommonSet::byPersent(45));
    nowSelID = 0;
    selSange();

    // Cards without a perk stay hidden; a deal with nothing in it is skipped
    // so the game is never frozen with nothing to choose.
    for (std::size_t i = 0; i < lsBeans.size(); ++i) {
        engine::GameObject* card = lsBeans[i].get();
        if (!card) continue;
        // Card i shows perk i, so a deal of two perks leaves the third card hidden.
        const bool dealt = i < lsThisSan.size();
        card->setActive(dealt);
        if (dealt)
            if (soBean* b = card->getComponent<soBean>()) b->initById(lsThisSan[i]);
    }
    if (lsThisSan.empty()) {
        engine::log::warning("sanOne: nothing left to deal");
        dealOpen_ = false;
        engine::setShown(dimmer, false);
        transform()->setLocalPosition({0, 3000, 0});
        return;
    }
    dealOpen_ = true;
    engine::setShown(dimmer, true);
    // Real time is used because game time stands still while the deal is open, and the tap guard
    // has to keep running.
    openedAt_ = engine().time().realtimeSinceStartup();
    ++dealId_;
    startRoutine(freezeLater());
}

engine::Routine sanOneMgr::freezeLater() {
    // Remembered before the wait, so that a routine from an earlier deal does not freeze a later
    // one.
    const int deal = dealId_;
    co_await engine::wait::seconds(0.2);
    // A choice made before the freeze keeps the game running and is not undone.
    if (deal != dealId_ || !dealOpen_ || nowSelID != 0) co_return;
    engine().time().setTimeScale(0);
    nowSelID = 0;
}

int sanOneMgr::pick(const std::vector<int>& list) {
    if (list.empty()) return 0;
    // The upper bound is the list size and the result is used as an index, so getRandInt must
    // exclude that bound.
    return list[static_cast<std::size_t>(CommonSet::getRandInt(0, static_cast<int>(list.size())))];
}

int sanOneMgr::differentFrom(const std::vector<int>& list, int picked) {
    if (list.empty()) return 0;
    // Returns the first other value, which is random only because callers shuffle the list first.
    // Comparing values rather than positions matters with repeats: from {102, 102, 301} and picked
    // 102 the result is 301. If all values are equal, that value comes back again.
    for (int v : list)
        if (v != picked) return v;
    return list.front();
}

void sanOneMgr::selSange() {
    lsThisSan.clear();
    lstmpool.clear();
    // A skill's id is its type plus its level, so the next upgrade is one more: type 120 at level
    // 2 gives 123.
    auto next = [](const skIns& s) { return s.type + s.lv + 1; };
    auto push = [this](int id) {
        // 0 is what pick and differentFrom return for an empty list, so an exhausted pool shortens
        // the deal.
        if (id != 0) lsThisSan.push_back(id);
    };
    auto commonPair = [&push](const std::vector<int>& from) {
        const int a = pick(from);
        push(a);
        if (from.size() > 0) push(differentFrom(from, a));
    };

    const std::size_t taken = lsSelSkill.size();
    // With no skill yet, or a single one at level 5, the deal offers a new skill and two common
    // perks.
    if (taken == 0 || (taken == 1 && lsSelSkill[0].lv >= 5)) {
        push(pick(lsSkPool));
        CommonSet::shuffle(lsCmPool);
        commonPair(lsCmPool);
    } else if (taken == 1) {
        push(next(lsSelSkill[0]));
        // The skill pool is mixed in here, so a second skill can turn up before the first reaches
        // level 5.
        lstmpool = lsSkPool;
        lstmpool.insert(lstmpool.end(), lsCmPool.begin(), lsCmPool.end());
        CommonSet::shuffle(lstmpool);
        commonPair(lstmpool);
    } else if (taken == 2) {
        const bool top0 = lsSelSkill[0].lv >= 5;
        const bool top1 = lsSelSkill[1].lv >= 5;
        if (!top0 && !top1) {
            // One of the two skills, chosen at random, gets a sure upgrade card; the other's
            // upgrade only joins the common perks and may or may not be drawn.
            const int which = CommonSet::getRandInt(0, 2);
            const skIns& first = lsSelSkill[static_cast<std::size_t>(which)];
            const skIns& other = lsSelSkill[static_cast<std::size_t>(1 - which)];
            push(next(first));
            std::vector<int> list{next(other)};
            list.insert(list.end(), lsCmPool.begin(), lsCmPool.end());
            CommonSet::shuffle(list);
            commonPair(list);
        } else if (top0 && top1) {
            CommonSet::shuffle(lsCmPool);
            // Both skills are at the top, so the first three entries of the shuffled pool are
            // dealt as they come; repeated ids can appear together.
            for (std::size_t i = 0; i < 3 && i < lsCmPool.size(); ++i) push(lsCmPool[i]);
        } else {
            push(next(top0 ? lsSelSkill[1] : lsSelSkill[0]));
            CommonSet::shuffle(lsCmPool);
            commonPair(lsCmPool);
        }
    }
    // More than two skills: nothing is dealt.
}

void sanOneMgr::record(int id) {
    nowSelID = id;
    if (isCommon(id)) {
        removeOnce(lsCmPool, id);
        lsSeled.push_back(id);
    } else if (isUnlock(id)) {
        // An unlocked skill starts at level 0 and leaves the pool, so it is not offered as new
        // again.
        lsSelSkill.push_back(skIns{id, 0});
        removeOnce(lsSkPool, id);
    } else {
        const int family = familyOf(id);
        for (skIns& s : lsSelSkill)
            if (s.type == family) s.lv = id % 10;
    }
}

void sanOneMgr::handClick(int id) {
    // A choice already made for this deal blocks another; beanShowById resets nowSelID for the
    // next one. The tap guard is not checked here but in tapCard.
    if (nowSelID != 0) return;
    if (!dealOpen_) return;  // no deal on screen
    record(id);
    closeWith({id});
}

bool sanOneMgr::guardOver() const {
    // Taps count only once kTapGuard seconds of real time have passed since the deal opened.
    return dealOpen_ && engine().time().realtimeSinceStartup() - openedAt_ >= kTapGuard;
}

bool sanOneMgr::takesTap() const {
    if (!guardOver()) return false;
    // The press's real time: a press in the frame the deal opened came first.
    return engine().service<engine::EventSystem>().pointerData().clickTime > openedAt_;
}

void sanOneMgr::tapCard(int id) {
    if (takesTap()) handClick(id);
}

void sanOneMgr::tapTakeAll() {
    if (takesTap()) getAll();
}

void sanOneMgr::getAll() {
    playSound(26);
    sington->endVedio = true;
    sington->selSoneNum += 1;
    if (nowSelID != 0) return;
    if (!dealOpen_) return;
    // record leaves the last id in nowSelID, which then blocks card clicks on this deal.
    for (int id : lsThisSan) record(id);
    closeWith(lsThisSan);
}

void sanOneMgr::closeWith(std::vector<int> ids) {
    // Time must run again first, because applyLater waits in game time and would hang at scale 0.
    engine().time().setTimeScale(sington->timescal);
    chosen_ = std::move(ids);
    chosenDeal_ = dealId_;
    applied_ = false;
    // A new number makes routines still waiting for an earlier close do nothing when they wake.
    ++closeId_;
    startRoutine(applyLater(closeId_));
    startRoutine(applyIfFrozen(closeId_));
}

engine::Routine sanOneMgr::applyLater(int close) {
    co_await engine::wait::seconds(0.2);
    applyChoice(close);
}

// A lesson may pause the battle before the game-time wait ends: the choice is
// then applied after a moment of real time, so the picker never stays up frozen.
engine::Routine sanOneMgr::applyIfFrozen(int close) {
    co_await engine::wait::realSeconds(0.5);
    applyChoice(close);
}

void sanOneMgr::applyChoice(int close) {
    // Both routines of a close end up here; the first applies the perks and the second finds
    // applied_ set.
    if (close != closeId_ || applied_) return;
    applied_ = true;
    for (int id : chosen_) selAfter(id);
    // A deal that opened meanwhile stays on screen.
    if (chosenDeal_ != dealId_) return;
    dealOpen_ = false;
    engine::setShown(dimmer, false);
    transform()->setLocalPosition({0, 3000, 0});
}

void sanOneMgr::selAfter(int id) {
    // Looks the manager up again when the ref is empty, so a failed lookup in awake does not lose
    // the perk if the manager exists by now.
    if (!sjm)
        sjm = engine::tagged<ShuijingManager>(engine(), GameData::tagShuij);
    if (ShuijingManager* s = sjm.get()) s->doBySanone(id);
}

void sanOneMgr::showTakeAll(bool on) {
    if (engine::GameObject* b = btnVedio.get()) b->setActive(on);
}

void sanOneMgr::playSound(int n) {
    if (!audio_m)
        audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
    if (AudioManager* a = audio_m.get()) a->playEffct(n);
}
