#include "lobby/UISetting.h"

#include <string>

#include "core/AudioManager.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "core/UiTools.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "lobby/HondMgr.h"

void UISetting::start() {
    // Services and statistics.
    if (engine::GameObject* u = engine().find("uiTools")) uit = u->getComponent<UiTools>();
    audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
    sington = SingtonData::getInstance();
    sington->initDataStart();
    // The menu music (the player refuses it while music is switched off).
    if (AudioManager* a = audio_m.get()) a->playUisBgm();
    // The knight on the equipment tab.
    selheroType = GameData::HeroType::Qishi;
    btn_now = GameData::Btn_now_show::zhuangbei;
    // The places of the hero page's inner parts and tab buttons.
    recordHeroPlaces();
    // The on-screen and off-screen points.
    onlinePos_hero = transform()->position();
    offlinePos_hero = {-2100, 2100, 0};
    // Panels off-screen.
    hidePanel(hero);
    hidePanel(shop);
    hidePanel(setting);
    hideLocal(eqIns1);
    hideLocal(eqIns2);
    // Equipment info and pool hidden, tabs for the equipment tab.
    hideLocal(eq_info);
    reRangeBtn();
    if (eqPool) eqPool->setActive(false);
    // The rest of the start-up a frame later.
    startRoutine("delInit", delInit());
    // Title counters and the idle-gold bubble clock.
    updateTitle();
    handPaoTime();
    // The map reopens on the chapter last played from it.
    if (sington->ifBackRd) {
        if (jiemian) jiemian->setActive(true);
        if (jiemBack) jiemBack->setActive(true);
        const bool two = sington->sceneNum == 2;
        const bool one = sington->sceneNum == 1;
        if (two || one) {
            if (scrol_sc1) scrol_sc1->setActive(one);
            if (scrol_sc2) scrol_sc2->setActive(two);
            if (jiembg1) jiembg1->setActive(one);
            if (jiembg2) jiembg2->setActive(two);
        }
        startRoutine("delayShowUI", delayShowUI());
    } else {
        if (jiemian) jiemian->setActive(false);
        if (jiemBack) jiemBack->setActive(false);
    }
    // The hero level-up lesson's first panel.
    if (sington->mysaveData.ifTchNe3 && tchNe3_1) tchNe3_1->setActive(true);
    // Badges on the hero button; the upgrade notice hidden.
    if (HondMgr* hd = badges()) hd->upHerBtnTan();
    if (upJieShow) upJieShow->setActive(false);
    // Menu locks and progress labels.
    setMenuLocks();
    sington->iffish = false;
    setProgressLabels();
    // The offline-gold pop-up after a short wait.
    startRoutine("delShowOffgold", delShowOffgold());
}

void UISetting::update() {
    const float dt = engine().time().deltaTime();
    if (ifTimeGo) upPaoTimer();
    gpTimer += dt;
    if (gpTimer > 50) {
        gpTimer = 0;
        paoStep();
    }
    tmTitl += dt;
    if (tmTitl > 1) {
        tmTitl = 0;
        updateTitle();
    }
}

engine::Routine UISetting::delInit() {
    co_await engine::wait::seconds(0.1);
    if (eqPool) eqPool->setActive(false);
    doByHero();
    upAllLogo();
    upHdEqLan();
    upHdSkLan();
}

engine::Routine UISetting::delayShowUI() {
    co_await engine::wait::seconds(0);
    showUI_rd();
}

namespace {

void setLabel(const engine::Ref<engine::GameObject>& holder, const std::string& value) {
    if (!holder) return;
    auto* t = holder->getComponentInChildren<engine::Text>(true);
    if (t) t->setText(value);
}

void setLock(const engine::Ref<engine::GameObject>& button, bool open) {
    if (!button) return;
    if (auto* b = button->getComponent<engine::Button>()) b->setInteractable(open);
    // A reset save locks an open button again.
    if (button->transform()->childCount() > 1) button->transform()->getChild(1)->gameObject()->setActive(!open);
}

}  // namespace

void UISetting::updateTitle() {
    SingtonData* s = sington ? sington : SingtonData::getInstance();
    setLabel(outGold, std::to_string(s->mysaveData.getGold()));
    setLabel(outZuan, std::to_string(s->mysaveData.getZuan()));
}

void UISetting::setMenuLocks() {
    const int cleared = sington->mysaveData.unlock_sc1_lv1;
    setLock(btnKp, cleared > 1);
    setLock(btnDz, cleared > 4);
    setLock(btnTz, cleared > 9);
}

void UISetting::setProgressLabels() {
    const SaveData& sv = sington->mysaveData;
    if (jindu1) jindu1->setText(sv.ifPassCom_1 ? "25" : std::to_string(sv.unlock_sc1_lv1 + 1));
    if (jindu2) jindu2->setText(sv.ifPassCom_2 ? "35" : std::to_string(sv.unlock_sc2_lv1 + 1));
}

void UISetting::playSound(int number) {
    if (audio_m) audio_m->playEffct(number);
}

HondMgr* UISetting::badges() const { return hdMgr ? hdMgr->getComponent<HondMgr>() : nullptr; }

void UISetting::showPanel(const ObjRef& panel) {
    if (panel) panel->transform()->setPosition(onlinePos_hero);
}

void UISetting::hidePanel(const ObjRef& panel) {
    if (panel) panel->transform()->setPosition(offlinePos_hero);
}

void UISetting::hideLocal(const ObjRef& panel) {
    if (panel) panel->transform()->setLocalPosition(offlinePos_hero);
}
