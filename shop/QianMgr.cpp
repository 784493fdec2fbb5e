/*
 * Works out today's place in the sign-in cycle and hands out the day's reward. doInit is the
 * centre: it derives dayWhich from the stored stamp and network time, marks missed days and
 * refreshes buttons, badge and cells. Claims pass through today, which runs doInit again, and then
 * claimToday, which grants, marks and saves. The entries of lsQian in the save data carry the
 * state: 0 is open, 1 missed and 2 claimed.
 */
#include "shop/QianMgr.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/RefUi.h"
#include "engine/Text.h"
#include "lobby/HondMgr.h"
#include "shop/DailyClock.h"
#include "shop/qianBean.h"

namespace {

SaveData& save() { return SingtonData::getInstance()->mysaveData; }

}  // namespace

void QianMgr::start() { doInit(); }

void QianMgr::playSound(int n) {
    if (AudioManager* a = AudioManager::audiomanger.get()) a->playEffct(n);
}

int QianMgr::getDay(const std::string& tmOpen) const {
    engine::DateTime now;
    if (!DailyClock::now(now)) return 0;
    const int days = DailyClock::daysSince(tmOpen, now);
    // The stamp's own day is day 1, hence the + 1. A negative distance gives 0, which doInit
    // treats as the start of a new cycle when the time is known.
    return days < 0 ? 0 : days + 1;
}

void QianMgr::doInit() {
    SaveData& s = save();
    SingtonData* sd = SingtonData::getInstance();
    // Brings a shorter list from the save to one entry a day, with 0 for the added days, so the
    // indexing below stays in range.
    s.lsQian.resize(kDays, 0);
    engine::DateTime day;
    const bool haveTime = DailyClock::dayStart(day);
    dayWhich = 0;
    if (haveTime) {
        if (!s.ifOpenQian) {
            s.ifOpenQian = true;
            s.timeQianOne = DailyClock::stamp(day);
            sd->SaveMyData();
        }
        dayWhich = getDay(s.timeQianOne);
        // 27 days after the stamp is day 28, still in the cycle; 28 days after gives 29 and starts
        // over. The marks are cleared and the stamp moved to today's boundary before dayWhich is
        // computed again.
        if (dayWhich > kDays || dayWhich < 1) {  // a new cycle (or an unreadable start)
            s.lsQian.assign(kDays, 0);
            s.timeQianOne = DailyClock::stamp(day);
            sd->SaveMyData();
            dayWhich = getDay(s.timeQianOne);
        }
        // Stops short of today, which must stay 0 to remain claimable. On day 5 the unclaimed days
        // among 1 to 4 become missed.
        for (int d = 1; d < dayWhich; ++d)
            if (s.lsQian[static_cast<std::size_t>(d - 1)] == 0) s.lsQian[static_cast<std::size_t>(d - 1)] = 1;
        sd->SaveMyData();
    }
    // dayWhich is tested first because 0, the value without network time, would index before the
    // list.
    const bool open = dayWhich >= 1 && s.lsQian[static_cast<std::size_t>(dayWhich - 1)] != 2;
    engine::setShown(btnGet, open);
    engine::setShown(btnGet2, open);
    if (HondMgr* hd = hongMgr ? hongMgr->getComponent<HondMgr>() : nullptr) hd->setBtnTan(7, open);
    if (txtNet) {
        txtNet->setText(DailyClock::kNoTime);
        txtNet->gameObject()->setActive(!haveTime);
    }
    // A claimed day 2 has its card unlock repeated at each refresh. unlockCard3 raises the level
    // from 0 only and adds the card to the hand list only if absent.
    if (s.lsQian[1] == 2) unlockCard3();
    for (auto& b : lsQBean)
        if (b) b->initSet();
}

// Today's day is current and unclaimed; says so when the network time is missing.
bool QianMgr::today(bool sayWhenNot) {
    // The day may have changed while the panel stood open, so dayWhich is brought up to date
    // before it is judged.
    doInit();
    if (dayWhich < 1) {
        if (sayWhenNot && txtNet) txtNet->gameObject()->setActive(true);
        return false;
    }
    return save().lsQian[static_cast<std::size_t>(dayWhich - 1)] != 2;
}

void QianMgr::clGet() {
    if (!today(true)) return;
    playSound(26);
    claimToday(false);
}

// Needs a dayWhich of at least 1, which both callers get from today(). The mark 2 is set before
// doInit, so the refresh already sees the day as claimed.
void QianMgr::claimToday(bool doubled) {
    playSound(71);
    getGood(dayWhich, doubled);
    save().lsQian[static_cast<std::size_t>(dayWhich - 1)] = 2;
    SingtonData::getInstance()->SaveMyData();
    doInit();
    engine::setShown(btnGet, false);
    engine::setShown(btnGet2, false);
}

void QianMgr::clGetDoub() {
    playSound(26);
    if (!today(true)) return;
    // Day 2 is not doubled: its reward is claimed the plain way, without a video.
    if (dayWhich == 2) return clGet();
    DailyClock::askVideo(9);
}

void QianMgr::rewardDouble() {
    // today() recomputes dayWhich, so the doubled reward belongs to the day that is current when
    // the video ends.
    if (!today(false)) return;  // claimed meanwhile, or no day
    claimToday(true);
}

void QianMgr::rewardBuqian() {
    if (qianBean* b = qianb.get()) b->clGet();
    // Cleared after use, so another call without a newly chosen cell claims nothing.
    qianb = {};
}

int QianMgr::dayKind(int day) {
    int v = 0;
    // An entry that does not parse becomes kind 0, for which getGood grants nothing.
    return ExcelTable::toInt(SingtonData::getInstance()->getQianData(day, "djID"), v) ? v : 0;
}

int QianMgr::dayCount(int day) {
    int v = 0;
    return ExcelTable::toInt(SingtonData::getInstance()->getQianData(day, "count"), v) ? v : 0;
}

void QianMgr::getGood(int day, bool ifDoub) {
    SaveData& s = save();
    // Doubling affects the counted rewards. Kinds 4 and 5 ignore the count, though kind 4 still
    // passes the flag on to unlockSniper.
    const int count = dayCount(day) * (ifDoub ? 2 : 1);
    switch (dayKind(day)) {
        case 1:
            s.setZuan(count);
            break;
        case 2:
            s.setSkup(count);
            break;
        case 3:
            s.crystlNum += count;
            break;
        case 4:
            unlockSniper(ifDoub);
            break;
        case 5:
            unlockCard3();
            break;
        case 7:
            s.boxYaoshi += count;
            break;
        default:
            break;  // 6 and others grant nothing
    }
    SingtonData::getInstance()->SaveMyData();
}

void QianMgr::unlockSniper(bool doubled) {
    using HT = GameData::HeroType;
    SingtonData* sd = SingtonData::getInstance();
    SaveData& s = sd->mysaveData;
    // Restricted to a locked hero, so a repeated reward does not throw a trained one back to level
    // 1.
    if (SavedHeroMsg* h = s.heroMsg(HT::Jujishou); h && !h->unLock) {
        h->hero_lv = 1;
        h->unLock = true;
        sd->setHeroIns(1, HT::Jujishou);
    }
    auto has = [](const std::vector<HT>& v) { return std::find(v.begin(), v.end(), HT::Jujishou) != v.end(); };
    if (!has(s.lsUnlockHero)) s.lsUnlockHero.push_back(HT::Jujishou);
    if (!has(s.lsHandHeroCfg)) {
        if (!doubled) {
            if (s.lsHandHeroCfg.size() <= 2) s.lsHandHeroCfg.push_back(HT::Jujishou);
        } else {
            std::replace(s.lsHandHeroCfg.begin(), s.lsHandHeroCfg.end(), HT::Nobody, HT::Jujishou);
        }
    }
    sd->SaveMyData();
}

void QianMgr::unlockCard3() {
    SaveData& s = save();
    if (SavedCardMsg* c = s.cardMsg(3); c && c->lv == 0) c->lv = 1;
    if (std::find(s.lsHandCardCfg.begin(), s.lsHandCardCfg.end(), 3) == s.lsHandCardCfg.end())
        s.lsHandCardCfg.push_back(3);
    SingtonData::getInstance()->SaveMyData();
}

std::string QianMgr::tipText(int which) {
    switch (which) {
        case 1:
            return "通用货币。";
        case 2:
            return "升级技能所需道具。";  // skill stones
        case 3:
            return "升级圣物所需道具。";  // crystals
        case 4:
            return "解锁英雄“狙击手”。";
        case 5:
            return "解锁兵种“弓箭手”。";
        case 6:
            return "用于武器能力重铸的道具。";
        case 7:
            return "可以免费打开宝藏贝壳的道具。";
        default:
            return "";
    }
}

void QianMgr::showMsg(int which) {
    playSound(43);
    engine::setShown(msgShow, true);
    if (texShow) texShow->setText(tipText(which));
    // The running timer is stopped first. Otherwise a tip opened 1.5 seconds after another would
    // be hidden by the old timer half a second later.
    stopRoutine("HideMsg");
    startRoutine("HideMsg", delayHide());
}

void QianMgr::hideMsg() {
    stopRoutine("HideMsg");
    engine::setShown(msgShow, false);
}

engine::Routine QianMgr::delayHide() {
    co_await engine::wait::seconds(2);
    engine::setShown(msgShow, false);
}
