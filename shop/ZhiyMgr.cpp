/*
 * Runs the daily reward strip from the saved data: doInit checks the game day, draws a new strip
 * when needed, then refreshes the cells and the button. A claim in clBtnGet pays the next good,
 * lengthens and starts the cool-down, saves, and goes back through doInit. While ifLock1 is set,
 * update counts the wait down and calls doInit when it ends. The save holds the lasting state
 * (lsGoods, numGetZhi, zhiCd, ifZhiCd and the stamps), and the timer fields are rebuilt from it.
 */
#include "shop/ZhiyMgr.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GoodGrant.h"
#include "core/PicsButtons.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/RefUi.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "lobby/HondMgr.h"
#include "shop/DailyClock.h"
#include "shop/ZhiBean.h"

namespace {

SaveData& save() { return SingtonData::getInstance()->mysaveData; }

std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Whole seconds left of the cool-down after the last claim (0 when it is over or
// its stamp cannot be read).
int coolLeft(const SaveData& s, const engine::DateTime& now) {
    // With zhiCd 180 and 50 seconds elapsed, 130 are left. A negative elapsed time counts as a
    // finished cool-down, and the cast is in range because elapsed is below zhiCd by then.
    const std::int64_t elapsed = DailyClock::secondsSince(s.timeZhiGet, now);
    return elapsed >= 0 && elapsed < s.zhiCd ? s.zhiCd - static_cast<int>(elapsed) : 0;
}

}  // namespace

void ZhiyMgr::start() {
    lsZhi.clear();
    // The full sizes are read once, before doInit changes the strip's width or update scales the
    // bar, because later values are computed from them.
    if (scrCont) recWidth = engine::RectTransform::of(scrCont.get())->sizeDelta().x;
    if (perBar) perStar = perBar->transform()->localScale().x;
    started_ = true;
    doInit();
}

// Before ifPassCom_1 is set, an unlock_sc1_lv1 of 3 gives 50 * 3 + 50 = 200. After it the base is
// 1300 and unlock_sc2_lv1 counts, and once ifPassCom_2 is set as well the amount is a flat 3000.
int ZhiyMgr::goldByProgress() {
    const SaveData& s = save();
    if (!s.ifPassCom_1) return 50 * s.unlock_sc1_lv1 + 50;
    if (!s.ifPassCom_2) return 50 * s.unlock_sc2_lv1 + 1300;
    return 3000;
}

// Makes one good of the given kind, with its detail id drawn at random for kinds 5 to 8. The
// amount of gold is fixed at this moment, so later progress does not change a strip already drawn.
// A kind outside 1 to 8 gives a default goodData.
goodData ZhiyMgr::getData(int kind) {
    static constexpr int kEquips[4] = {1, 2, 35, 52};
    goodData gd;
    switch (kind) {
        case 1:
            gd.setInsBox(1, 0, goldByProgress());
            break;
        case 2:
            gd.setInsBox(2, 0, 50);
            break;
        case 3:
            gd.setInsBox(3, 0, 1);
            break;
        case 4:
            gd.setInsBox(4, 0, 1);
            break;
        case 5:
            gd.setInsBox(5, CommonSet::getRandInt(1, 11), 1);
            break;
        case 6:
            gd.setInsBox(6, CommonSet::getRandInt(1, 19), 1);
            break;
        case 7:
            // kEquips has indexes 0 to 3, so this relies on getRandInt leaving out its upper
            // bound.
            gd.setInsBox(7, kEquips[CommonSet::getRandInt(0, 4)], 1);
            break;
        case 8:
            gd.setInsBox(8, kEquips[CommonSet::getRandInt(0, 4)], 2);
            break;
        default:
            break;
    }
    return gd;
}

// Resets the claims and the cool-down but not the goods; doInit follows it with setZhiLs(true) to
// draw them. The day's start is stamped rather than the current time, so daysSince counts from the
// start of the game day.
bool ZhiyMgr::upHerDatas() {
    engine::DateTime day;
    if (!DailyClock::dayStart(day)) return false;
    SaveData& s = save();
    s.timeZhiUp = DailyClock::stamp(day);
    s.ifZhiCd = false;
    s.zhiCd = 120;
    s.numGetZhi = 0;
    SingtonData::getInstance()->SaveMyData();
    return true;
}

void ZhiyMgr::setZhiLs(bool reset) {
    if (reset) {
        lsZhi.clear();
        std::vector<goodData> goods;
        for (int i = 0; i < kCount; ++i) {
            // Draws a kind from 1 to 8, with 9 as the excluded bound; repeats are allowed.
            lsZhi.push_back(CommonSet::getRandInt(1, 9));
            goods.push_back(getData(lsZhi.back()));
        }
        save().lsGoods = std::move(goods);
    }
    SingtonData::getInstance()->SaveMyData();
}

// The day is settled first, because the cells and the button are drawn from the save it may
// rewrite. Without network time no new day can start, so the saved strip is shown as it stands.
void ZhiyMgr::doInit() {
    SaveData& s = save();
    engine::DateTime now;
    const bool haveTime = DailyClock::now(now);
    if (haveTime) {
        const bool stripOk = static_cast<int>(s.lsGoods.size()) == kCount;
        // A strip whose length is not kCount is redrawn even within the same day, since claims
        // index it up to kCount - 1.
        if (s.timeZhiUp.empty() || DailyClock::daysSince(s.timeZhiUp, now) != 0 || !stripOk) {
            upHerDatas();
            setZhiLs(true);
        } else {
            setZhiLs(false);
        }
    }
    // Keeps the claim counter within 0 to kCount, whatever the save held, before it is used as a
    // position.
    s.numGetZhi = std::clamp(s.numGetZhi, 0, kCount);
    if (txtNet) txtNet->gameObject()->setActive(!haveTime);
    setBeanByLs();
    upUIbyData();
}

// Cells before numGetZhi are drawn as claimed, the one at it as next and the rest as later. Cells
// with no saved good are hidden.
void ZhiyMgr::setBeanByLs() {
    const SaveData& s = save();
    const int next = s.numGetZhi;
    for (std::size_t i = 0; i < lsShow.size(); ++i) {
        ZhiBean* b = lsShow[i].get();
        if (b == nullptr) continue;
        const int idx = static_cast<int>(i);
        const bool has = i < s.lsGoods.size();
        b->gameObject()->setActive(has);
        if (!has) continue;
        b->initByDt(s.lsGoods[i]);
        b->setUI(idx == next ? 2 : (idx < next ? 1 : 3));
    }
    if (!scrCont) return;
    auto* rt = engine::RectTransform::of(scrCont.get());
    // From the third claim on, the strip widens and shifts left by the same amount, which keeps
    // the next cell in the third place. With next 5 and del 164 the shift is 492, so that cell
    // moves from x 910 to 418. The max keeps the starting width while next is 2 or less.
    rt->setSizeDelta({std::max(recWidth, recWidth + del * static_cast<float>(next - 2)), rt->sizeDelta().y});
    engine::Vec3 p = scrCont->transform()->localPosition();
    p.x = next > 2 ? del * static_cast<float>(2 - next) : 0;
    scrCont->transform()->setLocalPosition(p);
}

void ZhiyMgr::setButton(bool active, const std::string& caption) {
    if (auto* img = btnGet ? btnGet->getComponent<engine::Image>() : nullptr)
        img->setSprite(active ? GameData::btnPos_lan : GameData::btnPos_hui);
    if (txtGet) txtGet->setText(caption);
}

// Picks one state in this order: strip finished, no network time, cooling down, ready to claim.
// Only the cooling state sets ifLock1, which makes update run the countdown.
void ZhiyMgr::upUIbyData() {
    SaveData& s = save();
    engine::setShown(btnGet, true);
    if (s.numGetZhi >= kCount) {
        engine::setShown(tmObj1, false);
        ifLock1 = false;
        setButton(false, "今日已领完");
        return;
    }
    engine::DateTime now;
    if (!DailyClock::now(now)) {  // no day without network time: nothing can be claimed
        engine::setShown(tmObj1, false);
        ifLock1 = false;
        setButton(false, "领 取");
        return;
    }
    if (s.ifZhiCd) {
        if (const int left = coolLeft(s, now); left > 0) {
            engine::setShown(tmObj1, true);
            timer1 = 0;
            ifLock1 = true;
            tmLeft1 = left;
            // The bar starts from the seconds left, not from the full wait, so reopening with 90
            // of 180 seconds left shows it half full.
            timerBar = static_cast<float>(tmLeft1);
            showLockZuan(tmLeft1);
            engine::setShown(btnGet, false);
            return;
        }
        ifLock1 = false;
        engine::setShown(tmObj1, false);
        s.ifZhiCd = false;
    }
    engine::setShown(tmObj1, false);
    ifLock1 = false;
    setButton(true, "领 取");
}

void ZhiyMgr::clBtnGet() {
    SaveData& s = save();
    if (s.numGetZhi >= kCount) {
        engine::setShown(tmObj1, false);
        setButton(false, "今日已领完");
        return;
    }
    engine::DateTime now;
    if (!DailyClock::now(now)) {
        if (txtNet) {
            txtNet->setText(DailyClock::kNoTime);
            txtNet->gameObject()->setActive(true);
        }
        return;
    }
    if (ifLock1) return;  // still cooling down
    // A new game day began while the panel stood open: show the new strip first.
    if (static_cast<int>(s.lsGoods.size()) != kCount || DailyClock::daysSince(s.timeZhiUp, now) != 0) return doInit();
    // The saved cool-down decides, whatever the screen showed before the time came.
    if (s.ifZhiCd && coolLeft(s, now) > 0) return upUIbyData();
    playSound(26);
    playSound(71);
    // The good is read before numGetZhi moves on, as the counter is the index of the next
    // unclaimed good. The check at the top keeps it below kCount.
    getGood(s.lsGoods[static_cast<std::size_t>(s.numGetZhi)]);
    s.numGetZhi += 1;
    // A new day starts at 120, so the first claim waits 180 seconds, the second 240, and from the
    // eighth on it stays at 600. The new wait and stamp must both be set before doInit, which
    // works out the lock from them.
    s.zhiCd = std::min(s.zhiCd + 60, kMaxCd);
    s.ifZhiCd = true;
    s.timeZhiGet = DailyClock::stamp(now);
    SingtonData::getInstance()->SaveMyData();
    doInit();
}

// Kinds 7 and 8 add gd.count pieces of equipment gd.secId; the others go through
// GoodGrant::payCommon, and a kind it does not handle returns without saving.
void ZhiyMgr::getGood(const goodData& gd) {
    SingtonData* sd = SingtonData::getInstance();
    SaveData& s = sd->mysaveData;
    switch (gd.goodId) {
        case 7:
        case 8:
            CommonSet::setEquipSataAdd(gd.secId, gd.count);
            break;
        default:
            if (GoodGrant::payCommon(s, gd) == GoodGrant::Paid::OtherKind) return;
            break;
    }
    sd->SaveMyData();
}

// 125 seconds shows as 02 and 05.
void ZhiyMgr::showLockZuan(int sec) {
    if (tmfen) tmfen->setText(twoDigits(sec / 60));
    if (tmmiao) tmmiao->setText(twoDigits(sec % 60));
}

void ZhiyMgr::showBar(float per) {
    if (!perBar) return;
    engine::Vec3 sc = perBar->transform()->localScale();
    // Scales from the width kept at start, not the current one, so repeated calls do not shrink
    // the bar further.
    perEnd = perStar * per;
    sc.x = perEnd;
    perBar->transform()->setLocalScale(sc);
}

void ZhiyMgr::setBadge(bool show) {
    if (HondMgr* hd = hongMgr ? hongMgr->getComponent<HondMgr>() : nullptr) hd->setBtnTan(8, show);
}

void ZhiyMgr::playSound(int n) {
    if (AudioManager* a = AudioManager::audiomanger.get()) a->playEffct(n);
}

// Does nothing before start has run. Unlocked, it only keeps the badge current; locked, it lowers
// the text about once a second and the bar on each call.
void ZhiyMgr::update() {
    if (!started_) return;
    if (!ifLock1) {
        engine::DateTime now;
        // Nothing to claim once the day's strip is taken, or before the network time.
        setBadge(save().numGetZhi < kCount && DailyClock::now(now));
        return;
    }
    setBadge(false);
    const float dt = engine().time().deltaTime();
    timer1 += dt;
    timerBar -= dt;
    if (timer1 > 1) {
        tmLeft1 -= 1;
        if (tmLeft1 <= 0) {
            engine::setShown(tmObj1, false);
            ifLock1 = false;
            // The flag must be cleared before doInit, or upUIbyData could find a remaining second
            // and lock the button again.
            save().ifZhiCd = false;
            SingtonData::getInstance()->SaveMyData();
            doInit();
            return;
        }
        showLockZuan(tmLeft1);
        timer1 = 0;
    }
    // The lower limit of 1 avoids dividing by zero when the saved wait is 0.
    const int cd = std::max(1, save().zhiCd);
    showBar(std::max(0.0f, timerBar / static_cast<float>(cd)));
}
