// The knight-change step.
#include "tutorial/PanelHuan.h"

#include "battle/ShuijingManager.h"
#include "battle/UIManager.h"
#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/HeroTags.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"
#include "heroes/HeroBase.h"

namespace {

// Leads the player through changing the knight. frame() types both speeches, dobyStep() puts a
// ring on the knight, clQuan() opens the switch buttons and moves a second ring there, and
// clQuan2() performs the change. That last call also starts offAddIn_, which frame() counts down
// before it opens the follow-up tip and closes the panel. The knight is looked up by tag at each
// use, so no pointer to it is kept between taps.
engine::GameObject* knight(engine::Engine& e) { return e.findWithTag(GameData::heroTagQishi); }

HeroBase* knightBase(engine::Engine& e) {
    engine::GameObject* k = knight(e);
    return k ? k->getComponent<HeroBase>() : nullptr;
}

// The rings are placed in screen coordinates, so the world point is converted first; the ring's
// own z is kept.
void placeAtWorld(const engine::Ref<engine::GameObject>& r, engine::Vec3 world) {
    if (engine::GameObject* go = r.get()) {
        const engine::Vec2 s = CommonSet::WorldPointToScreenPoint(world);
        go->transform()->setPosition({s.x, s.y, go->transform()->position().z});
    }
}

}  // namespace

void PanelHuan::start() {
    takeSington();
    engine::Engine& e = engine();
    if (engine::GameObject* k = knight(e)) k->transform()->setPosition({0.5f, 0, -1});
    lsLag1 = chunks(text1);
    lsLag2 = chunks(text2);
    uim = engine::tagged<UIManager>(e, GameData::tagUi);
    sjm = engine::tagged<ShuijingManager>(e, GameData::tagShuij);
    step = 0;
    cl_step = 0;
    setShown(logoQs, false);
    setShown(logoFs, true);
}

void PanelHuan::frame(float dt) {
    revealTwo(dt, 0.11f);
    // Negative means no tip is due, so frames before the change stop here.
    if (offAddIn_ < 0) return;
    offAddIn_ -= engine().time().deltaTime();
    if (offAddIn_ > 0) return;
    offAddIn_ = -1;
    setShown(offAdd, true);
    pause();
    close();
}

void PanelHuan::dobyStep() {
    if (!canClickNext || step != 1) return;
    setShown(shou, true);
    setShown(quan, true);
    engine::Engine& e = engine();
    HeroBase* k = knightBase(e);
    // The ring goes on the knight if it is online and alive; otherwise the knight's object is put
    // at the origin and the ring with it.
    if (k && k->isOnline && k->_life_now > 0) {
        placeAtWorld(quan, k->transform()->position());
    } else {
        if (engine::GameObject* go = knight(e)) go->transform()->setPosition({0, 0, 0});
        placeAtWorld(quan, {0, 0, 0});
    }
    step = 2;
    setShown(logoQs, true);
    setShown(logoFs, false);
}

void PanelHuan::clQuan() {
    // cl_step lets the first tap through and blocks repeats until resetState() or start() clears
    // it.
    if ((step != 2 && step != 3) || cl_step != 0) return;
    cl_step = 1;
    if (HeroBase* k = knightBase(engine())) {
        k->_state = GameData::QishiState::Idle;
        k->dressSwitchButtons();
        setShown(k->changeHero, true);
        setShown(k->rtLock, false);
        if (engine::GameObject* right = k->rightHero.get()) placeAtWorld(quan2, right->transform()->position());
    }
    setShown(shou, false);
    setShown(quan, false);
    setShown(bgImg, false);
    setShown(shou2, true);
    setShown(quan2, true);
    pause();
}

void PanelHuan::clQuan2() {
    if (HeroBase* k = knightBase(engine())) {
        setShown(k->changeHero, false);
        k->zhaohuan(k->transform()->position(), GameData::HeroType::Tianlong);
    }
    setShown(quan2, false);
    // The count-down uses battle time, so the battle has to run again or the tip would never come
    // due.
    resume();
    offAddIn_ = 1.2f;
}

void PanelHuan::resetState() {
    // Cancels a pending tip, which would otherwise still open and pause the battle after the
    // reset.
    offAddIn_ = -1;
    step = 0;
    cl_step = 0;
    setShown(logoFs, true);
    setShown(logoQs, false);
    setShown(quan, false);
    setShown(shou, false);
    setShown(quan2, false);
    setShown(shou2, false);
}

void PanelHuan::chaOffAdd() { setShown(offAdd, false); }
