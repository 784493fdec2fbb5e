/*
 * Draws the shop screen from the save data and turns taps, video rewards and countdowns into
 * changes to that data. start() notes where the shell cells rest and calls doInit, which collects
 * a shell still open and then redraws; redraw alone leaves an open shell untouched. Tap handlers
 * that need a video just request it, and the matching reward method later changes the save and
 * refreshes what is shown. drawOffer and drawGoldShell arm the two countdowns that update() runs,
 * and update() calls redraw when one of them ends.
 */
#include "shop/ShopMgr.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/PicsButtons.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/RefUi.h"
#include "engine/Tagged.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "lobby/HondMgr.h"
#include "lobby/UISetting.h"
#include "shop/ShopClock.h"
#include "shop/boxGoodBean.h"
#include "shop/goodBean.h"

namespace {

std::string twoDigits(int v) {
    char buf[16];
    // Negative values are clamped, so 7 gives "07" and -1 gives "00".
    std::snprintf(buf, sizeof buf, "%02d", std::max(v, 0));
    return buf;
}

void setChildShown(const engine::Ref<engine::GameObject>& r, int i, bool on) {
    if (engine::GameObject* go = r.get())
        if (i < go->transform()->childCount()) go->transform()->getChild(i)->gameObject()->setActive(on);
}

}  // namespace

void ShopMgr::awake() { sington = SingtonData::getInstance(); }

void ShopMgr::start() {
    jiliCd = 30;
    audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
    sington = SingtonData::getInstance();
    // The resting places must be read before showBoxOpen moves the cells to baseStart, because
    // showCell later slides each cell to its entry here.
    lsPos.clear();
    for (const auto& cell : lsGoods)
        if (boxGoodBean* c = cell.get()) lsPos.push_back(c->transform()->localPosition());
    doInit();
}

void ShopMgr::playSoundOf(int number) {
    if (AudioManager* a = audio_m.get()) a->playEffct(number);
}

void ShopMgr::showTip(const std::string& text) { shopclock::showTip(*this, tips, text); }

void ShopMgr::doInit() {
    sington = SingtonData::getInstance();
    // Must come before the panel is hidden and redrawn: the opening exists in memory alone, and
    // collecting first lets the labels drawn below include what it granted.
    if (!lsBox1.empty()) collect();  // a shell still open keeps what it showed
    engine::setShown(panlShowBox, false);
    engine::setShown(showSale, false);
    redraw();
}

// Refreshes every section without touching an open shell, which is why update() uses this and not
// doInit when a countdown ends.
void ShopMgr::redraw() {
    SaveData& sv = sington->mysaveData;
    engine::setLabel(xingnum, std::to_string(sv.xingNum));
    engine::setLabel(fishNum, std::to_string(sv.ownFish));
    drawOffer();
    drawDayGoods();
    drawGoldShell();
    sington->SaveMyData();
}

// ---- Special offer ----

void ShopMgr::drawOffer() {
    QiyData& q = sington->mysaveData.qyshop;
    // At five openings the offer is finished: countdown off, button grey, and its second child
    // shown in place of the first.
    if (q.numOpen >= kOfferOpenings) {
        stopGao();
        q.ifTiming = false;
        engine::setShown(tejiaTex, false);
        engine::setPicture(btnTejia, GameData::btnPos_hui);
        setChildShown(btnTejia, 0, false);
        setChildShown(btnTejia, 1, true);
        // Covers a save that reached five openings while the hero is still locked. Only the hero
        // is paid here; the gold and diamonds belong to rewardTejia.
        const SavedHeroMsg* zj = sington->mysaveData.heroMsg(GameData::HeroType::Zhongjian);
        if (zj && !zj->unLock) payOffer();
        return;
    }
    setChildShown(btnTejia, 0, true);
    setChildShown(btnTejia, 1, false);
    const std::int64_t e = shopclock::secondsSince(q.timeStr, engine::DateTime::now());
    // The wait is recomputed from the saved stamp and the device clock, so it carries on after a
    // restart. With cd 300 and 125 seconds elapsed, 175 are left and the labels read 02 and 55.
    if (q.ifTiming && e < q.cd) {
        ifLockGao = true;
        timerGao = 0;
        tmLeftGao = static_cast<int>(q.cd - e);
        engine::setShown(tmObjGao, true);
        engine::setLabel(fenGao, twoDigits(tmLeftGao / 60));
        engine::setLabel(miaoGao, twoDigits(tmLeftGao % 60));
        engine::setShown(tejiaTex, false);
        engine::setPicture(btnTejia, GameData::btnPos_hui);
        return;
    }
    // The wait is over, or none was running. The flag has to be cleared because clTejia refuses
    // taps while it is set.
    q.ifTiming = false;
    stopGao();
    engine::setShown(tejiaTex, true);
    engine::setLabel(tejiaTex, std::to_string(q.numOpen) + "/5");
    engine::setPicture(btnTejia, GameData::btnPos_lan);
}

// Stops the on-screen countdown and nothing else; the saved ifTiming flag is left to the caller.
void ShopMgr::stopGao() {
    ifLockGao = false;
    engine::setShown(tmObjGao, false);
}

void ShopMgr::clTejia() {
    playSoundOf(25);
    const QiyData& q = sington->mysaveData.qyshop;
    // More than 4 is the same limit as kOfferOpenings. A tap during the wait is dropped without a
    // notice.
    if (q.numOpen > 4 || q.ifTiming) return;
    shopclock::askVideo(2);
}

void ShopMgr::rewardTejia() {
    SaveData& sv = sington->mysaveData;
    QiyData& q = sv.qyshop;
    // A reward may arrive after the fifth opening was already counted; leaving here keeps the
    // final payout from being made twice.
    if (q.numOpen >= kOfferOpenings) return;  // the offer is over
    playSoundOf(71);
    q.numOpen += 1;
    q.timeStr = CommonSet::GetTimeStamp(engine::DateTime::now());
    q.ifTiming = true;
    engine::setLabel(tejiaTex, std::to_string(q.numOpen) + "/5");
    if (q.numOpen == kOfferOpenings) {
        // setGold and setZuan take an amount to add, not a new total; exchange() passes a negative
        // one to spend. This branch runs on the step from 4 to 5, so the sums are paid once.
        sv.setGold(5000);
        sv.setZuan(500);
        payOffer();
    }
    sington->SaveMyData();
    // Draws the new wait or the finished state from the values just saved. It also collects a
    // shell that is still open.
    doInit();
}

// The offer's hero: the heavy sword at level 1, in every empty line-up slot.
void ShopMgr::payOffer() {
    using HT = GameData::HeroType;
    // May be called again without harm to the save: an unlocked hero skips the whole block and
    // just the button is drawn. The two searches keep the hero from being listed twice, and a
    // line-up that already holds it keeps its empty slots.
    SaveData& sv = sington->mysaveData;
    SavedHeroMsg* zj = sv.heroMsg(HT::Zhongjian);
    if (zj && !zj->unLock) {
        zj->hero_lv = 1;
        sington->setHeroIns(1, HT::Zhongjian);
        zj->unLock = true;
        if (std::find(sv.lsUnlockHero.begin(), sv.lsUnlockHero.end(), HT::Zhongjian) == sv.lsUnlockHero.end())
            sv.lsUnlockHero.push_back(HT::Zhongjian);
        if (std::find(sv.lsHandHeroCfg.begin(), sv.lsHandHeroCfg.end(), HT::Zhongjian) == sv.lsHandHeroCfg.end())
            for (HT& h : sv.lsHandHeroCfg)
                if (h == HT::Nobody) h = HT::Zhongjian;
    }
    engine::setPicture(btnTejia, GameData::btnPos_hui);
    setChildShown(btnTejia, 0, false);
    setChildShown(btnTejia, 1, true);
    sington->SaveMyData();
}

void ShopMgr::clShowSal() {
    playSoundOf(26);
    engine::setShown(showSale, true);
}

void ShopMgr::chaShowSal() {
    playSoundOf(26);
    engine::setShown(showSale, false);
}

void ShopMgr::clPershow1() {
    playSoundOf(26);
    engine::setShown(boxPershow1, true);
}

void ShopMgr::clPershow2() {
    playSoundOf(26);
    engine::setShown(boxPershow2, true);
}

void ShopMgr::clPershow3() {
    playSoundOf(26);
    engine::setShown(boxPershow3, true);
}

void ShopMgr::chaPershow() {
    playSoundOf(26);
    engine::setShown(boxPershow1, false);
    engine::setShown(boxPershow2, false);
    engine::setShown(boxPershow3, false);
}

void ShopMgr::clAudio() { playSoundOf(43); }

// ---- Daily goods ----

void ShopMgr::drawDayGoods() {
    SaveData& sv = sington->mysaveData;
    engine::DateTime start;
    bool renewed = false;
    // Without network time the stored goods stay as they are. An unreadable stamp counts as before
    // today and leads to a fresh roll.
    if (shopclock::dayStart(start) && shopclock::beforeDay(sv.timeShopDay, start)) {
        engine::DateTime now;
        // The result can be ignored, since dayStart has just succeeded with the same network time.
        shopclock::netNow(now);
        rollDayGoods();
        // Stamps the moment of the roll, not the day's start. A roll at 07:10 lies after today's
        // 06:00, so later redraws keep these goods until the next 06:00 has passed.
        sv.timeShopDay = CommonSet::GetTimeStamp(now);
        sington->SaveMyData();
        renewed = true;
    }
    for (std::size_t i = 0; i < goodBeans.size(); ++i) {
        goodBean* cell = goodBeans[i].get();
        if (!cell) continue;
        // A list shorter than the six cells fills the rest with a default good, so no cell goes on
        // showing an old one.
        cell->initByDtDay2(i < sv.lsDayGoods.size() ? sv.lsDayGoods[i] : goodData{});
    }
    if (GameObject* c = engine().find("Canvas"))
        if (auto* ui = c->getComponent<UISetting>(); ui && ui->hdMgr)
            if (auto* hd = ui->hdMgr->getComponent<HondMgr>()) hd->setBtnTan(5, renewed);
}

// Pays the cell remembered as waiting for its video, then forgets it, so a second reward without a
// new request pays nothing.
void ShopMgr::rewardDayOne() {
    if (goodBean* cell = goodBeanVedio.get()) cell->getReward();
    goodBeanVedio = nullptr;
}

// Leaves timeShopDay alone: a refresh bought with a video does not delay the roll due at the next
// game day.
void ShopMgr::rewardFresh() {
    playSoundOf(71);
    rollDayGoods();
    SaveData& sv = sington->mysaveData;
    for (std::size_t i = 0; i < goodBeans.size(); ++i)
        if (goodBean* cell = goodBeans[i].get()) cell->initByDtDay2(i < sv.lsDayGoods.size() ? sv.lsDayGoods[i] : goodData{});
}

// ---- Gold shell on the screen ----

void ShopMgr::drawGoldShell() {
    // The states are tested in order of priority: keys in hand, no network time, a new game day,
    // no openings left, wait over, wait running. Each one returns after setting the button and
    // labels it needs, and all but the last stop the countdown.
    SaveData& sv = sington->mysaveData;
    if (sv.boxYaoshi >= 1) {
        engine::setShown(shenLock, true);
        engine::setLabel(textShenlk, std::to_string(sv.boxYaoshi));
        // With a key the video wait does not matter, so the countdown is stopped and the button
        // stays blue.
        stopAd();
        engine::setShown(shenAdlogo, false);
        engine::setShown(txtOpen1, false);
        engine::setShown(txtBox1, false);
        engine::setPicture(btnBox1, GameData::btnPos_lan);
        return;
    }
    engine::setShown(shenLock, false);
    engine::setShown(shenAdlogo, true);
    engine::setShown(txtBox1, true);
    engine::DateTime start;
    if (!shopclock::dayStart(start)) {
        // The day's openings cannot be counted before the network time.
        stopAd();
        engine::setShown(txtBox1, false);
        engine::setShown(txtOpen1, true);
        engine::setLabel(txtOpen1, shopclock::kNoNetTime);
        engine::setPicture(btnBox1, GameData::btnPos_hui);
        return;
    }
    engine::setLabel(txtOpen1, "免费开启");
    if (shopclock::beforeDay(sv.timeBoxJili, start)) {
        // timeBoxJili is not stamped here but in rewarBoxShen. Until the day's first video
        // opening, each redraw therefore comes back to this branch and sets 48 again, which
        // changes nothing because none has been used.
        sv.boxJlLeft = kGoldVideosPerDay;
        engine::setLabel(txtBox1, "今天剩余次数：" + std::to_string(sv.boxJlLeft));
        engine::setShown(txtOpen1, true);
        stopAd();
        engine::setPicture(btnBox1, GameData::btnPos_lan);
        sv.timeAdboxji = CommonSet::GetTimeStamp(engine::DateTime::now().date());
        sington->SaveMyData();
        return;
    }
    if (sv.boxJlLeft < 1) {
        engine::setPicture(btnBox1, GameData::btnPos_hui);
        engine::setShown(txtBox1, false);
        stopAd();
        engine::setShown(txtOpen1, true);
        engine::setLabel(txtOpen1, "今日已用完");
        return;
    }
    engine::setLabel(txtBox1, "今天剩余次数：" + std::to_string(sv.boxJlLeft));
    const std::int64_t e = shopclock::secondsSince(sv.timeAdboxji, engine::DateTime::now());
    if (e >= jiliCd) {  // no second left to count
        stopAd();
        engine::setPicture(btnBox1, GameData::btnPos_lan);
        engine::setShown(txtOpen1, true);
        return;
    }
    ifadtmgo = true;
    timerAd = 0;
    // With jiliCd 30 and 12 seconds elapsed, 18 are left and the labels read 00 and 18. The flag
    // set above also makes clBoxShen refuse a video during the wait.
    timAdbj = static_cast<int>(jiliCd - e);
    engine::setShown(timerBox1, true);
    engine::setLabel(adFen, twoDigits((timAdbj % 3600) / 60));
    engine::setLabel(adMiao, twoDigits(timAdbj % 60));
    engine::setPicture(btnBox1, GameData::btnPos_hui);
    engine::setShown(txtOpen1, false);
}

void ShopMgr::stopAd() {
    ifadtmgo = false;
    engine::setShown(timerBox1, false);
}

// ---- Exchanges ----

void ShopMgr::exchange(int diamonds, int gold) {
    playSoundOf(70);
    SaveData& sv = sington->mysaveData;
    // The balance is checked before either amount changes, so a refused exchange leaves both gold
    // and diamonds as they were.
    if (sv.getZuan() < diamonds) {
        showBuzu(2);
        return;
    }
    sv.setZuan(-diamonds);
    sv.setGold(gold);
    sington->SaveMyData();
}

// All three exchanges give ten gold for each diamond.
void ShopMgr::clBuyk5() { exchange(100, 1000); }
void ShopMgr::clBuyw15() { exchange(300, 3000); }
void ShopMgr::clBuyw25() { exchange(500, 5000); }

// Trades one xingNum for 20 diamonds; with none left, the tap just makes a sound.
void ShopMgr::clXing() {
    SaveData& sv = sington->mysaveData;
    if (sv.xingNum < 1) {
        playSoundOf(26);
        return;
    }
    playSoundOf(70);
    sv.xingNum -= 1;
    sv.setZuan(20);
    engine::setLabel(xingnum, std::to_string(sv.xingNum));
    sington->SaveMyData();
}

// Works like clXing, but one ownFish brings 50 diamonds.
void ShopMgr::clFish() {
    SaveData& sv = sington->mysaveData;
    if (sv.ownFish < 1) {
        playSoundOf(26);
        return;
    }
    playSoundOf(70);
    sv.ownFish -= 1;
    sv.setZuan(50);
    engine::setLabel(fishNum, std::to_string(sv.ownFish));
    sington->SaveMyData();
}

// ---- Not-enough pop-up ----

void ShopMgr::showBuzu(int type) {
    // Type 1 picks the gold pop-up and 2 the diamond one; another type gives an empty reference
    // and nothing is shown.
    const ObjRef& pop = type == 1 ? buzu_gold : type == 2 ? buzu_zuan : ObjRef{};
    GameObject* go = pop.get();
    if (!go) return;
    go->setActive(true);
    engine::Transform* t = go->transform();
    // A repeated tap may find the pop-up still moving. The old tweens are ended and position and
    // scale reset, so that the animation starts over from the same place.
    engine::tween::killTweensOf(t);
    t->setLocalPosition({0, -20, 0});
    t->setLocalScale({0.5f, 0.5f, 1});
    engine::tween::scale(t, {1, 1, 1}, 0.2f);
    engine::tween::localMoveY(t, 40, 1);
    // Ends the earlier hide timer, which would otherwise close the reopened pop-up too soon.
    stopRoutine("buzu");
    startRoutine("buzu", popBuzu(pop));
}

// Takes the reference by value: the routine resumes after showBuzu has returned, when that
// function's local is gone.
engine::Routine ShopMgr::popBuzu(ObjRef pop) {
    co_await engine::wait::seconds(1.5);
    engine::setShown(pop, false);
}

// ---- Countdowns ----

void ShopMgr::update() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    if (ifLockGao) {
        // Frame times add up until a full second is reached, and the labels are rewritten just
        // then rather than on each frame.
        timerGao += dt;
        if (timerGao >= 1) {
            timerGao = 0;
            tmLeftGao -= 1;
            engine::setLabel(fenGao, twoDigits(tmLeftGao / 60));
            engine::setLabel(miaoGao, twoDigits(tmLeftGao % 60));
            if (tmLeftGao <= 0) {
                stopGao();
                QiyData& q = sington->mysaveData.qyshop;
                // Cleared before the redraw below. If it were still set and the device clock a
                // moment behind, drawOffer would start the countdown again.
                q.ifTiming = false;
                sington->SaveMyData();
                engine::setPicture(btnTejia, GameData::btnPos_lan);
                engine::setShown(tejiaTex, true);
                engine::setLabel(tejiaTex, std::to_string(q.numOpen) + "/5");
                redraw();  // an open shell stays open
            }
        }
    }
    if (ifadtmgo) {
        timerAd += dt;
        if (timerAd >= 1) {
            timerAd = 0;
            timAdbj -= 1;
            engine::setLabel(adFen, twoDigits((timAdbj % 3600) / 60));
            engine::setLabel(adMiao, twoDigits(timAdbj % 60));
            if (timAdbj <= 0) {
                stopAd();
                // Ended on its own clock: the device clock may not have caught up.
                SaveData& sv = sington->mysaveData;
                // Puts the stamp 32 seconds back, past the 30 that drawGoldShell tests. With the
                // true stamp, a clock showing 29 seconds elapsed would start another one-second
                // wait.
                sv.timeAdboxji = CommonSet::GetTimeStamp(engine::DateTime::now().addSeconds(-(jiliCd + 2)));
                redraw();
            }
        }
    }
}
