// Card screen item: the build queue (dialog, timer, cancel, speed-up, video fill).
#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/RefUi.h"
#include "engine/Time.h"
#include "lobby/CardBean.h"
#include "lobby/CardMgr.h"

namespace {

// Runs one card's build queue, from ordering units to finishing or cancelling them. clBuid offers
// an amount through CardMgr's dialog, which hands the chosen count back to cfmBuid; update then
// counts seconds and moves units from nowBuid to yesBuid, while clDelet, clYesNow and onekeyBuid
// shorten or end the queue. The saved card holds ifBuiding, nowBuid, yesBuid, gotm and lsPaid;
// tmAll, tmPer and tmTimer are working values that startUptm rebuilds from it. A change to nowBuid
// must keep lsPaid, tmAll and the save in step.
constexpr int kBuildTask = 14;

std::string twoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// The prices kept for the queue: one per unit still queued, the latest last.
// Units finished leave from the front; a queue from an older save has fewer
// (or no) prices, for its first units.
void paidFor(SavedCardMsg& c) {
    // A negative count is raised to 0 first, as the unsigned cast would turn it into a huge one.
    // With 3 units queued and 5 prices, the first 2 prices go.
    const std::size_t queued = static_cast<std::size_t>(std::max(c.nowBuid, 0));
    if (c.lsPaid.size() > queued)
        c.lsPaid.erase(c.lsPaid.begin(), c.lsPaid.begin() + static_cast<std::ptrdiff_t>(c.lsPaid.size() - queued));
}

}  // namespace

void CardBean::clBuid() {
    playSound(26);
    const SavedCardMsg& c = *card();
    if (cdlv <= 0) return;
    // Queued units take up room too: a limit of 10 with 4 built and 3 queued leaves 3.
    const int room = maxBuid - c.yesBuid - c.nowBuid;
    if (room <= 0) return;
    const int p = CommonSet::carBuidGold(id, cdlv);
    const int gold = sd()->mysaveData.getGold();
    if (gold < p) {
        if (CardMgr* m = mgr()) m->showBuzu(1);
        return;
    }
    // The dialog opens at the most the gold allows: 250 gold at 100 each gives 2, or less if there
    // is less room.
    const int a = gold / p;
    if (CardMgr* m = mgr()) m->showBuidCfm(this, std::min(a, room), a >= room, room);
}

void CardBean::cfmBuid(int n) {
    SingtonData& s = *sd();
    SavedCardMsg& c = *card();
    // The count is cut to the room again, because clBuidTch1 and clBuidTch12 open the dialog with
    // counts that ignore maxBuid.
    n = std::min(n, maxBuid - c.yesBuid - c.nowBuid);
    if (n <= 0 || cdlv <= 0) return;
    const int price = n * CommonSet::carBuidGold(id, cdlv);
    // Never more than the player has.
    if (s.mysaveData.getGold() < price) {
        if (CardMgr* m = mgr()) m->showBuzu(1);
        return;
    }
    const bool wasRunning = c.ifBuiding;
    s.mysaveData.setGold(-price);
    paidFor(c);
    c.lsPaid.insert(c.lsPaid.end(), static_cast<std::size_t>(n), price / n);
    c.nowBuid += n;
    c.ifBuiding = true;
    s.SaveMyData();
    engine::setShown(timerNode, true);
    engine::setShown(btnBuid2, true);
    tmAll += n * perTime;
    // A running queue keeps the progress of its current unit; only a fresh one starts its counters
    // at 0.
    if (!wasRunning) {
        tmPer = 0;
        tmTimer = 0;
    }
    showLock(tmAll);
}

void CardBean::showLock(int seconds) {
    engine::setLabel(tm_fen, twoDigits(seconds / 60));
    engine::setLabel(tm_miao, twoDigits(seconds % 60));
}

void CardBean::update() {
    SavedCardMsg& c = *card();
    if (!c.ifBuiding) {
        engine::setShown(timerNode, false);
        return;
    }
    engine::setShown(timerNode, true);
    tmTimer += engine().time().deltaTime();
    // One call counts at most one second, so after a frame of 2.5 seconds the next frame takes the
    // second one.
    if (tmTimer < 1) return;
    // Whole seconds only; the rest carries over so the queue keeps real time.
    tmTimer -= 1;
    SingtonData& s = *sd();
    tmAll -= 1;
    tmPer += 1;
    showLock(tmAll);
    // gotm is the saved twin of tmPer, which lets startUptm resume in the middle of a unit.
    c.gotm += 1;
    s.SaveMyData();
    if (tmPer < perTime) return;
    tmPer = 0;
    c.gotm = 0;
    c.yesBuid += 1;
    c.nowBuid -= 1;
    paidFor(c);
    s.upJobFishData(kBuildTask);
    if (c.nowBuid <= 0) {
        c.nowBuid = 0;
        c.ifBuiding = false;
        engine::setShown(timerNode, false);
        engine::setShown(btnBuid2, false);
        tmAll = 0;
        tmTimer = 0;
    }
    s.SaveMyData();
    engine::setLabel(buidNum, "x" + std::to_string(c.yesBuid));
}

void CardBean::startUptm() {
    initData();
    SavedCardMsg& c = *card();
    if (c.ifBuiding) {
        engine::setShown(timerNode, true);
        // 3 units of 20 seconds with 5 seconds done leave 55.
        tmAll = c.nowBuid * perTime - c.gotm;
        tmPer = c.gotm;
        tmTimer = 0;
        showLock(tmAll);
    } else {
        c.gotm = 0;
        tmAll = tmPer = 0;
        tmTimer = 0;
    }
}

// Leaves nowBuid and saving to the caller: clDelet, clYesNow and onekeyBuid bring nowBuid to 0
// before the call and save after it.
void CardBean::queueEnded() {
    SavedCardMsg& c = *card();
    c.ifBuiding = false;
    c.gotm = 0;
    c.lsPaid.clear();
    engine::setShown(btnBuid2, false);
    engine::setShown(timerNode, false);
    tmAll = tmPer = 0;
    tmTimer = 0;
}

void CardBean::clDelet() {
    playSound(26);
    SingtonData& s = *sd();
    SavedCardMsg& c = *card();
    if (!c.ifBuiding || c.nowBuid <= 0) return;
    // The last unit queued goes, for what it cost. A queue from an older save
    // kept no prices: its units give back the first level's price, never more
    // than was paid.
    paidFor(c);
    int refund = CommonSet::carBuidGold(id, 1);
    if (!c.lsPaid.empty()) {
        refund = c.lsPaid.back();
        c.lsPaid.pop_back();
    }
    s.mysaveData.setGold(refund);
    c.nowBuid -= 1;
    if (c.nowBuid > 0) {
        // The unit removed is the last, not yet begun, so its full time goes: 35 seconds left of
        // two 20-second units become 15.
        tmAll -= perTime;
        showLock(tmAll);
    } else {
        queueEnded();
    }
    s.SaveMyData();
}

void CardBean::clBuidNow() {
    playSound(26);
    if (!card()->ifBuiding) return;
    if (CardMgr* m = mgr()) m->showBuidNow(this, getZuan());
}

void CardBean::clYesNow(int z) {
    playSound(26);
    SingtonData& s = *sd();
    SavedCardMsg& c = *card();
    // The queue may have run out while the dialog was open; then nothing is charged.
    if (!c.ifBuiding) return;
    if (s.mysaveData.getZuan() < z) {
        if (CardMgr* m = mgr()) m->showBuzu(2);
        return;
    }
    s.mysaveData.setZuan(-z);
    const int n = c.nowBuid;
    c.yesBuid += n;
    c.nowBuid = 0;
    if (n > 0) s.upJobFishData(kBuildTask, n);
    queueEnded();
    s.SaveMyData();
    engine::setLabel(buidNum, "x" + std::to_string(c.yesBuid));
}

void CardBean::onekeyBuid() {
    SingtonData& s = *sd();
    SavedCardMsg& c = *card();
    if (c.lv <= 0) return;
    // Units never ordered count as well: with a limit of 10, 4 built and 3 queued, 6 are added.
    const int added = maxBuid - c.yesBuid;
    if (added > 0) s.upJobFishData(kBuildTask, added);
    c.yesBuid = std::max(c.yesBuid, maxBuid);
    c.nowBuid = 0;
    queueEnded();
    s.SaveMyData();
    engine::setLabel(buidNum, "x" + std::to_string(c.yesBuid));
}

void CardBean::clBuidTch1() {
    playSound(26);
    const SavedCardMsg& c = *card();
    const int have = c.yesBuid + c.nowBuid;
    // Tops built and queued units up to 10. From 10 on the count is 0, which cfmBuid ignores.
    const int count = have <= 9 ? 10 - have : 0;
    if (CardMgr* m = mgr()) m->showBuidCfm(this, count, true, count);
}

void CardBean::clBuidTch12() {
    playSound(26);
    if (CardMgr* m = mgr()) m->showBuidCfm(this, 2, true, 2);
}

void CardBean::handLockEnd() { card()->ifBuiding = false; }
