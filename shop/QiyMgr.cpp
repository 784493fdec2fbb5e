/*
 * Runs the three wishes, two free and one paid for by a video, with daily limits and cooldowns on
 * network time. doInit renews the three records on a new game day and upUIbyData turns them into
 * buttons, countdowns and the menu badge. A click refreshes the state through doInit, checks limit
 * and cooldown, then grants at once or asks for a video that ends in rewardVedio. The records live
 * in the save data, while wishes holds the countdowns on screen, which update ticks down.
 */
#include "shop/QiyMgr.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/PicsButtons.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/RefUi.h"
#include "engine/Text.h"
#include "lobby/HondMgr.h"
#include "shop/DailyClock.h"

namespace {

SaveData& save() { return SingtonData::getInstance()->mysaveData; }

std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

bool usedUp(const QiyData& q) { return q.numOpen >= q.numMax; }

// Seconds of cooldown left on network time, 0 when none runs.
int coolLeft(const QiyData& q, const engine::DateTime& now) {
    if (!q.ifTiming) return 0;
    const std::int64_t elapsed = DailyClock::secondsSince(q.timeStr, now);
    // A stamp later than now gives a negative value and ends the cooldown, so a clock set back
    // cannot prolong it. With cd 120 and 45 seconds gone, 75 are left.
    if (elapsed < 0 || elapsed >= q.cd) return 0;
    return q.cd - static_cast<int>(elapsed);
}

}  // namespace

QiyData& QiyMgr::dataOf(int wish) {
    SaveData& s = save();
    // Any index other than 0 and 1 means the video wish.
    return wish == 0 ? s.qyZuan : wish == 1 ? s.qyWu : s.qygao;
}

void QiyMgr::start() {
    engine::setShown(wishes[0].tmObj, false);
    engine::setShown(wishes[1].tmObj, false);
    hideGet();
    hideCirform();
    lsGoods.clear();
    if (gaoTm) gaoTm->setText(std::to_string(save().timeGao) + "/10");
    doInit();
}

void QiyMgr::playSound(int n) {
    if (AudioManager* a = AudioManager::audiomanger.get()) a->playEffct(n);
}

void QiyMgr::doInit() {
    SaveData& s = save();
    engine::DateTime day, now;
    const bool haveTime = DailyClock::dayStart(day) && DailyClock::now(now);
    if (txtNet) {
        txtNet->setText(DailyClock::kNoTime);
        txtNet->gameObject()->setActive(!haveTime);
    }
    if (haveTime) {
        // An empty stamp marks the first use and earns the larger limit, so this must be read
        // before timeQiyuan is written below.
        const int limit = s.timeQiyuan.empty() ? kFreeFirst : kFree;
        // Compared with != 0, so a stamp that lies days ahead of network time also leads to a
        // renewal. The new stamp is the day's start, so the next renewal follows the game day and
        // not the hour of this visit.
        if (s.timeQiyuan.empty() || DailyClock::daysSince(s.timeQiyuan, now) != 0) {
            s.timeQiyuan = DailyClock::stamp(day);
            s.qyZuan.setValues(limit, 0, false, kFreeCd, s.timeQiyuan);
            s.qyWu.setValues(limit, 0, false, kFreeCd, s.timeQiyuan);
            s.qygao.setValues(kVideo, 0, false, kVideoCd, s.timeQiyuan);
            SingtonData::getInstance()->SaveMyData();
        }
    }
    upUIbyData();
}

void QiyMgr::upUIbyData() {
    engine::DateTime now;
    const bool haveTime = DailyClock::now(now);
    for (int i = 0; i < 3; ++i) {
        QiyData& q = dataOf(i);
        Wish& w = wishes[static_cast<std::size_t>(i)];
        bool avail = false;
        // The lock and the countdown are cleared first and set again by startCountdown if needed,
        // so a finished or replaced countdown does not go on ticking in update.
        w.ifLock = false;
        engine::setShown(w.tmObj, false);
        if (usedUp(q)) {
            if (i == 2 && txtGao) txtGao->setText("0");
        } else if (const int left = haveTime ? coolLeft(q, now) : 0; left > 0) {
            startCountdown(i, left);
        } else if (haveTime) {
            // Reached when wishes remain and no cooldown is left. With no network time this branch
            // is skipped: the button turns grey without a countdown and the stored flag stays as
            // it was.
            q.ifTiming = false;
            avail = true;
        }
        engine::setPicture(w.btn, avail ? GameData::btnPos_lan : GameData::btnPos_hui);
        if (i == 0) ifshowTanz = avail;
        if (i == 1) {
            ifshowTanw = avail;
            // Called at index 1 because both flags the badge depends on are fresh by then. The
            // video wish does not light it.
            setBadge();
        }
        if (i == 2 && txtGao && !usedUp(q)) txtGao->setText(std::to_string(q.numMax - q.numOpen));
    }
}

void QiyMgr::startCountdown(int wish, int seconds) {
    Wish& w = wishes[static_cast<std::size_t>(wish)];
    w.ifLock = true;
    w.timer = 0;
    w.tmLeft = seconds;
    engine::setShown(w.tmObj, true);
    // 95 seconds show as 01 and 35.
    if (w.fen) w.fen->setText(twoDigits(seconds / 60));
    if (w.miao) w.miao->setText(twoDigits(seconds % 60));
}

void QiyMgr::setBadge() {
    if (HondMgr* hd = hongMgr ? hongMgr->getComponent<HondMgr>() : nullptr) hd->setBtnTan(3, ifshowTanz || ifshowTanw);
}

bool QiyMgr::netOrSay() {
    engine::DateTime now;
    if (DailyClock::now(now)) return true;
    if (txtNet) txtNet->gameObject()->setActive(true);
    return false;
}

void QiyMgr::chekTch() {
    SingtonData* sd = SingtonData::getInstance();
    if (sd->mysaveData.ifTchQiyuan) return;
    engine::setShown(tchQy, true);
    // Saved right away, so the tip does not come back at the next visit.
    sd->mysaveData.ifTchQiyuan = true;
    sd->SaveMyData();
}

void QiyMgr::clMsg() {
    engine::setShown(tchQy, false);
    engine::setShown(msgShow, true);
    playSound(26);
}

void QiyMgr::hideMsg() { engine::setShown(msgShow, false); }

void QiyMgr::clZuan() { freeWish(0); }
void QiyMgr::clWu() { freeWish(1); }

void QiyMgr::freeWish(int wish) {
    playSound(26);
    if (!netOrSay()) return;
    doInit();  // a new game day, or a cooldown that ran out meanwhile
    QiyData& q = dataOf(wish);
    engine::DateTime now;
    DailyClock::now(now);
    // The decision uses the stored stamp and network time, not the ifLock of the countdown on
    // screen, which runs on frame time and may drift.
    if (usedUp(q) || coolLeft(q, now) > 0) return;
    playSound(71);
    SingtonData::getInstance()->upJobFishData(17);
    q.numOpen += 1;
    q.ifTiming = true;
    q.timeStr = DailyClock::stamp(now);
    lsGoods.clear();
    if (wish == 0) {
        // The diamonds are paid here and the list entry is just for display. The rolled item in
        // the other branch is granted through getGood.
        save().setZuan(50);
        goodData gd;
        gd.setInsBox(2, 0, 50);
        lsGoods.push_back(gd);
    } else {
        lsGoods.push_back(rollItem());
        getGood(lsGoods.back());
    }
    SingtonData::getInstance()->SaveMyData();
    upUIbyData();
    showUIGet();
}

void QiyMgr::clGao() {
    playSound(26);
    if (!netOrSay()) return;
    doInit();
    engine::DateTime now;
    DailyClock::now(now);
    const QiyData& q = dataOf(2);
    // Limit and cooldown are tested before the video is asked for. rewardVedio counts the wish
    // without testing them again, so this check has to stay ahead of askVideo.
    if (usedUp(q) || coolLeft(q, now) > 0) return;
    DailyClock::askVideo(4);
}

void QiyMgr::rewardVedio() {
    SaveData& s = save();
    SingtonData* sd = SingtonData::getInstance();
    playSound(71);
    sd->upJobFishData(17);
    engine::DateTime now;
    const bool haveTime = DailyClock::now(now);
    s.qygao.numOpen += 1;
    // A cooldown needs a stamp to count from, so none starts when the network time was lost during
    // the video. The wish is still counted and paid.
    s.qygao.ifTiming = haveTime;
    if (haveTime) s.qygao.timeStr = DailyClock::stamp(now);
    s.timeGao += 1;
    // A full round of video wishes resets the progress and yields one lucky coin. The "/10" in the
    // label below is literal text and does not follow kCoinSteps.
    if (s.timeGao >= kCoinSteps) {
        s.timeGao = 0;
        s.luckGold += 1;
    }
    if (gaoTm) gaoTm->setText(std::to_string(s.timeGao) + "/10");
    lsGoods.clear();
    goodData zuan;
    zuan.setInsBox(2, 0, 250);
    lsGoods.push_back(zuan);
    lsGoods.push_back(rollItem());
    // Here both entries, the diamonds included, are granted through getGood, unlike in freeWish.
    for (const goodData& gd : lsGoods) getGood(gd);
    showUIGet();
    sd->SaveMyData();
    if (!usedUp(s.qygao))
        doInit();
    else
        upUIbyData();
}

void QiyMgr::update() {
    const float dt = engine().time().deltaTime();
    for (int i = 0; i < 3; ++i) {
        Wish& w = wishes[static_cast<std::size_t>(i)];
        if (!w.ifLock) continue;
        w.timer += dt;
        // Frame time is gathered until it exceeds a second, then one second is taken off the
        // countdown.
        if (w.timer <= 1) continue;
        w.timer = 0;
        w.tmLeft -= 1;
        if (w.tmLeft > 0) {
            if (w.fen) w.fen->setText(twoDigits(w.tmLeft / 60));
            if (w.miao) w.miao->setText(twoDigits(w.tmLeft % 60));
            continue;
        }
        w.ifLock = false;
        engine::setShown(w.tmObj, false);
        // The end of the cooldown is stored as well as shown, so a later upUIbyData finds the wish
        // ready.
        dataOf(i).ifTiming = false;
        SingtonData::getInstance()->SaveMyData();
        engine::setPicture(w.btn, GameData::btnPos_lan);
        if (i == 0) ifshowTanz = true;
        if (i == 1) ifshowTanw = true;
        return;
    }
    // The badge is set about once a second instead of on each frame.
    tim += dt;
    if (tim > 1) {
        tim = 0;
        setBadge();
    }
}
