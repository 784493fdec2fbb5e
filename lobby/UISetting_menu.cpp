// Main-menu and close buttons, the fish pop-up, the reset redraw and the
// small entry points of the lobby frame.
#include <string>

#include "core/CommonSet.h"
#include "core/GameSettings.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Network.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "lobby/CardMgr.h"
#include "lobby/HondMgr.h"
#include "lobby/UISetting.h"
#include "lobby/ZhuzaoMgr.h"
#include "shop/JobMgr.h"
#include "shop/QianMgr.h"
#include "shop/QiyMgr.h"
#include "shop/ZhiyMgr.h"
#include "shop/scoreMgr.h"
#include "shop/ShopMgr.h"
#include "lobby/tiaozhan.h"

namespace {

// The card screen's manager on "Canvas/kapai".
CardMgr* cardsOf(const UISetting::ObjRef& kapai) { return kapai ? kapai->getComponent<CardMgr>() : nullptr; }

}  // namespace

// Each main-menu click runs this before it shows its own panel. The order matters: called after
// showPanel, it would hide nearly every one of those panels again. The click sound is left to the
// caller, 25 in the methods that open a panel and 26 in those that close one.
void UISetting::chaAllUi() {
    hidePanel(hero);
    chaAllCardModel();
    hideLocal(eq_info);
    hidePanel(shop);
    hidePanel(kapai);
    hidePanel(setting);
    hidePanel(renwu);
    hidePanel(zhuzao);
    hidePanel(tiaozhan);
    hidePanel(chengjiu);
}

// Does nothing when kapai is not set or carries no CardMgr.
void UISetting::chaAllCardModel() {
    if (CardMgr* m = cardsOf(kapai)) m->HideAllModel();
}

void UISetting::mainHeroClick() {
    chaAllUi();
    showPanel(hero);
    // Each opening starts over on Qishi with zhuangbei instead of keeping the last choice. Both
    // fields are set first because the calls below are passed them, and the badge methods further
    // down read selheroType as well.
    selheroType = GameData::HeroType::Qishi;
    btn_now = GameData::Btn_now_show::zhuangbei;
    closeEquipPopups();
    hideAllHero();
    showThisHero(selheroType);
    reRangeBtn(btn_now);
    doByHero_mid(selheroType);
    doBySelect(btn_now, selheroType);
    resetIns(selheroType);
    doInitHero();
    playSound(25);
}

void UISetting::mainShopClick() {
    chaAllUi();
    showPanel(shop);
    if (shop)
        if (auto* mgr = shop->getComponent<ShopMgr>()) mgr->doInit();
    playSound(25);
}

void UISetting::mainSettingClick() {
    chaAllUi();
    showPanel(setting);
    playSound(25);
}

void UISetting::mainRenwuClick() {
    // The shared job data is re-ranked before JobMgr::doInit runs, so this line has to stay ahead
    // of it.
    SingtonData::getInstance()->reRankJobDt();
    chaAllUi();
    showPanel(renwu);
    if (JobMgr* j = renwu ? renwu->getComponent<JobMgr>() : nullptr) j->doInit();
    playSound(25);
}

void UISetting::mainCheJiuClick() {
    chaAllUi();
    showPanel(chengjiu);
    if (auto* m = chengjiu ? chengjiu->getComponent<scoreMgr>() : nullptr) m->doInit();
    playSound(25);
}

void UISetting::mainKapaiClick() {
    chaAllUi();
    // The card manager is prepared while its panel is still closed; the other panels that have a
    // manager are shown first and set up afterwards.
    if (CardMgr* m = cardsOf(kapai)) m->dobyKapaiBtn();
    showPanel(kapai);
    playSound(25);
}

void UISetting::mainZhuzaoClick() {
    chaAllUi();
    showPanel(zhuzao);
    if (ZhuzaoMgr* z = zhuzao ? zhuzao->getComponent<ZhuzaoMgr>() : nullptr) z->initStart();
    playSound(25);
}

void UISetting::mainQiandaoClick() {
    chaAllUi();
    showPanel(qiandao);
    if (auto* m = qiandao ? qiandao->getComponent<QianMgr>() : nullptr) m->doInit();
    playSound(25);
}

void UISetting::mainTiaozhClick() {
    chaAllUi();
    showPanel(tiaozhan);
    // The member tiaozhan hides the class of the same name inside this method, so the type needs
    // the leading :: to be found.
    if (tiaozhan)
        if (auto* tz = tiaozhan->getComponent<::tiaozhan>()) tz->doInit();
    playSound(25);
}

void UISetting::mainQiyuanClick() {
    chaAllUi();
    showPanel(qiyuan);
    if (auto* m = qiyuan ? qiyuan->getComponent<QiyMgr>() : nullptr) {
        // chekTch follows doInit under the same guard, so without a QiyMgr neither runs and only
        // the panel is shown.
        m->doInit();
        m->chekTch();
    }
    playSound(25);
}

void UISetting::mainZhiyClick() {
    chaAllUi();
    showPanel(zhiyuan);
    if (auto* m = zhiyuan ? zhiyuan->getComponent<ZhiyMgr>() : nullptr) m->doInit();
    playSound(25);
}

void UISetting::mainGongClick() {
    chaAllUi();
    showPanel(gongao);
    playSound(25);
}

void UISetting::minorChaHero() {
    hidePanel(hero);
    hideLocal(eq_info);
    if (HondMgr* hd = badges()) hd->upHerBtnTan();
    playSound(26);
}

void UISetting::minorChaShop() {
    hidePanel(shop);
    // Closing the shop sets up the card screen's manager again, not the shop's own.
    if (CardMgr* m = cardsOf(kapai)) m->doInit();
    playSound(26);
}

void UISetting::minorChaKapai() {
    // Models go first, then the panel, the same order as in chaAllUi; doInit then leaves the
    // manager set up afresh for the next opening.
    chaAllCardModel();
    hidePanel(kapai);
    if (CardMgr* m = cardsOf(kapai)) m->doInit();
    playSound(26);
}

void UISetting::minorChaSetting() {
    hidePanel(setting);
    playSound(26);
}

void UISetting::minorChaRenwu() {
    hidePanel(renwu);
    if (JobMgr* j = renwu ? renwu->getComponent<JobMgr>() : nullptr) j->doInit();
    playSound(26);
}

void UISetting::minorChaChej() {
    hidePanel(chengjiu);
    if (auto* m = chengjiu ? chengjiu->getComponent<scoreMgr>() : nullptr) m->doInit();
    playSound(26);
}

void UISetting::minochaZhuzao() {
    hidePanel(zhuzao);
    // Counterpart of the initStart call made when the panel was opened.
    if (ZhuzaoMgr* z = zhuzao ? zhuzao->getComponent<ZhuzaoMgr>() : nullptr) z->doShutDown();
    playSound(26);
}

void UISetting::minochaQiandao() {
    hidePanel(qiandao);
    playSound(26);
}

void UISetting::minochaZhiy() {
    hidePanel(zhiyuan);
    playSound(26);
}

void UISetting::minochaTiaozhan() {
    hidePanel(tiaozhan);
    playSound(26);
}

void UISetting::minorChaQiyuan() {
    hideLocal(qiyuan);
    playSound(26);
}

void UISetting::chaGongao() {
    chaAllUi();
    // chaAllUi leaves gongao alone, so it needs its own hide here.
    hidePanel(gongao);
    playSound(26);
}

void UISetting::roundBtn1() {
    // The map opens on the chapter of the furthest round, drawn.
    const SaveData& sv = SingtonData::getInstance()->mysaveData;
    // Either condition is enough for chapter 2. With ifPassCom_1 false, unlock_sc2_lv1 at -1 gives
    // chapter 1, and at 0 it already gives chapter 2.
    openChapter(sv.ifPassCom_1 || sv.unlock_sc2_lv1 >= 0 ? 2 : 1);
    playSound(25);
}

void UISetting::chaJiemian() {
    playSound(26);
    if (jiemian) jiemian->setActive(false);
    if (jiemBack) jiemBack->setActive(false);
}

void UISetting::quitGame() { engine().quit(); }

// Only a plain http(s) address is opened, as one argument to the launcher.
void UISetting::gotoQQ() { engine::net::openLink(engine().service<GameSettings>().urlQun); }

void UISetting::blankClick() { playSound(25); }

void UISetting::showGetFish(int which) {
    playSound(71);
    if (uiFishGet) {
        uiFishGet->setActive(true);
        engine::Transform* t = uiFishGet->transform();
        // Full size is restored before the punch, so each showing starts from the same scale. The
        // logo below is set even when uiFishGet is missing.
        t->setLocalScale({1, 1, 1});
        engine::tween::punchScale(t, {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
    }
    if (logoFish) logoFish->setSprite(CommonSet::getFishLogo(which));
}

void UISetting::DoByReset() {
    // The cached pointer is fetched anew before any redraw, so methods that read it work on the
    // current instance. The map and its backing are closed next, then the labels, locks and cards
    // are redrawn.
    sington = SingtonData::getInstance();
    if (jiemian) jiemian->setActive(false);
    if (jiemBack) jiemBack->setActive(false);
    upAllLogo();
    updateTitle();
    showUI_rd();
    // The reset save's menu locks and progress.
    setMenuLocks();
    setProgressLabels();
    showPaoRate();
    if (CardMgr* m = cardsOf(kapai)) m->resetDatShow();
}

// Refreshes all badges of the selected hero. Each step looks up badges() for itself, so without a
// HondMgr they simply do nothing.
void UISetting::upHondHero() {
    sington = SingtonData::getInstance();
    const int ht = static_cast<int>(selheroType);
    if (HondMgr* hd = badges()) {
        hd->setLanHd(ht);
        hd->upLanSkStat(ht);
    }
    upHdEqLan();
    upHdSkLan();
    upHdUpLock();
    upAllLogoHd();
}

void UISetting::upHdEqLan() {
    if (HondMgr* hd = badges()) hd->setLanEqHd(static_cast<int>(selheroType));
}

void UISetting::upHdSkLan() {
    if (HondMgr* hd = badges()) hd->setLanSkHd(static_cast<int>(selheroType));
}

void UISetting::upHdUpLock() {
    if (HondMgr* hd = badges()) hd->setUpHd(static_cast<int>(selheroType));
}

void UISetting::upAllLogoHd() {
    if (HondMgr* hd = badges()) hd->upAllHerLogo();
}

void UISetting::clShowNe3_1() {
    // This pointer goes away first; mainHeroClick then ends in doInitHero, which shows tchNe3_2 if
    // the save still has ifTchNe3 set.
    if (tchNe3_1) tchNe3_1->setActive(false);
    mainHeroClick();
}

void UISetting::doInitHero() {
    // Works both ways: a cleared flag hides the pointer again.
    if (tchNe3_2) tchNe3_2->setActive(SingtonData::getInstance()->mysaveData.ifTchNe3);
}

// The lobby holds no background load of its own (it clears `iffish` at start),
// so there is nothing to let through.
void UISetting::gotoScene() {}
