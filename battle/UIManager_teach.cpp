// The battle screen's tutorial steps: the first battle's intro, lessons and
// outro, and the timed hints of later battles.
#include "battle/MSKpanal.h"
#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/HeroTags.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/RefUi.h"
#include "heroes/HeroBase.h"

namespace {

// A missing object gives the zero vector, so the panel is then placed at the world origin plus the
// caller's offset.
engine::Vec3 worldOf(const engine::Ref<engine::GameObject>& r) {
    engine::GameObject* go = r.get();
    return go ? go->transform()->position() : engine::Vec3{};
}

}  // namespace

// The reference is taken by value because the routine goes on after the caller has returned.
engine::Routine UIManager::tutorialPanel(float t, engine::Ref<engine::GameObject> panel) {
    co_await engine::wait::seconds(t);
    engine::setShown(panel, true);
}

// Runs op once after the wait. The routine holds its own copy of op, but the lambdas passed in
// capture this, so the screen must still exist when the wait ends.
engine::Routine UIManager::teachAfter(float t, std::function<void()> op) {
    co_await engine::wait::seconds(t);
    op();
}

void UIManager::pauseBattle() { engine().time().setTimeScale(0); }

// Goes back to the stored battle speed rather than to 1, so a faster setting survives a lesson.
void UIManager::resumeBattle() { engine().time().setTimeScale(sington->timescal); }

// Shows the panel over a point in the world. The point is projected once, so the panel does not
// follow a moving target or camera; its z is kept.
void UIManager::showTeachAt(const engine::Ref<engine::GameObject>& panel, engine::Vec3 world) {
    engine::GameObject* go = panel.get();
    if (!go) return;
    go->setActive(true);
    const engine::Vec2 s = CommonSet::WorldPointToScreenPoint(world);
    go->transform()->setPosition({s.x, s.y, go->transform()->position().z});
}

// ---- Intro and the first hero ----

void UIManager::delayshowNe1() { startRoutine(tutorialPanel(0.2f, showTchNe1)); }
void UIManager::showTeachNe1() { delayshowNe1(); }

// Starts the battle. While the tutorial flag is set, level 1 gets the walk lesson and other levels
// do nothing here. Otherwise the first hero of the line-up is summoned and the spawner started at
// once.
void UIManager::onFirst() {
    const bool firstLevel = sington->sceneNum == 1 && sington->roundNum == 1;
    if (sington->mysaveData.ifTchNe1) {
        if (firstLevel) delTch2();
        return;
    }
    if (SpawnManager* s = spm.get()) {
        if (!sington->ls_hero_WtOn.empty()) s->zhaohuanHero(0.8f, 1, 0, sington->ls_hero_WtOn[0], 1, true);
        s->startGuaiUp();
    }
}

void UIManager::delTch2() {
    startRoutine(teachAfter(0.4f, [this] {
        showTeach2();
        if (SpawnManager* s = spm.get())
            if (!sington->ls_hero_WtOn.empty()) s->zhaohuanHero(0.8f, 1, 0, sington->ls_hero_WtOn[0], 1, true);
    }));
}

void UIManager::showTeach2() {
    // The walk step stands on the place the knight is sent to, ahead of the crystal.
    showTeachAt(teach2, {3, 0.5f, 0});
    if (!audio_m) findAudio();
    if (AudioManager* a = audio_m.get()) a->playEff2(21);
}

// ---- Wave 1: the mage ----

void UIManager::showTeach1() {
    startRoutine(teachAfter(0.4f, [this] {
        showTeachAt(teach1, worldOf(tazuo1) + engine::Vec3{-0.6f, 0, 0});
        // The pause belongs inside the delayed step, so the battle runs on until the panel is up.
        pauseBattle();
    }));
}

void UIManager::showTeach5() { startRoutine(teachMageSkill()); }

engine::Routine UIManager::teachMageSkill() {
    co_await engine::wait::seconds(1.3f);
    engine::setShown(teach5, true);
    // Added before onHero2_skill, so that call already finds the 30 extra. The pause comes last.
    sington->douNum += 30;
    onHero2_skill();
    pauseBattle();
}

void UIManager::chaT5() {
    engine::setShown(teach5, false);
    resumeBattle();
}

// Closes the lesson by itself after 3 seconds and returns the battle to its stored speed through
// chaT5.
void UIManager::chaTeach5() { startRoutine(teachAfter(3, [this] { chaT5(); })); }

// ---- Wave 3: the first soldier card ----

void UIManager::showTchNe7() { startRoutine(teachCards()); }

// Opens the card view first and gives it 0.2 seconds before the panel appears and the battle
// stops, so the lesson starts 5.2 seconds after the call.
engine::Routine UIManager::teachCards() {
    co_await engine::wait::seconds(5);
    showWhat(3);
    co_await engine::wait::seconds(0.2f);
    engine::setShown(teach8, true);
    pauseBattle();
}

void UIManager::chaT8() {
    // The flag is cleared and saved right here, so the card lesson stays finished even if the
    // battle is abandoned.
    sington->mysaveData.ifTeach8 = false;
    engine::setShown(teach8, false);
    sington->SaveMyData();
}

// ---- Wave 4: the sniper ----

void UIManager::showT4() { startRoutine(teachAfter(4, [this] { showTeach4(); })); }

// Places the panel beside the second base, then lets openCircleTwo unlock the circle and freeze
// the battle.
void UIManager::showTeach4() {
    showTeachAt(teach4, worldOf(tazuo2) + engine::Vec3{-0.6f, 0, 0});
    openCircleTwo();
    updateNum(2);
}

void UIManager::chaT4() { engine::setShown(teach4, false); }

void UIManager::delaychaT4() { startRoutine(teachAfter(5, [this] { chaT4(); })); }

// ---- Wave 5: the crystal upgrade ----

void UIManager::showTeach6() {
    startRoutine(teachAfter(1, [this] {
        // One unit above the crystal's own position, so the panel does not cover it.
        showTeachAt(teach6, worldOf(shuijing) + engine::Vec3{0, 1, 0});
        pauseBattle();
    }));
}

void UIManager::chaTeach6() { startRoutine(teachAfter(4, [this] { chaT6(); })); }

// The closing is passed to the spawner's click handler, the panel is not hidden here.
void UIManager::chaT6() {
    if (SpawnManager* s = spm.get()) s->OnClickNX();
}

// ---- Wave 6: the sky dragon ----

void UIManager::showTianlong() { startRoutine(teachAfter(1.1f, [this] { showTeach12(); })); }

void UIManager::showTeach12() {
    showTeachAt(teach12, {1.1f, 0, 0});
    pauseBattle();
}

// Answers the click in the sky dragon lesson. The battle resumes first, then the knight's change
// mark is hidden and the dragon summoned where the knight stands. Without a knight nothing is
// summoned, but the lesson still closes.
void UIManager::clT12_quan() {
    engine::GameObject* knight = engine().findWithTag(GameData::heroTagQishi);
    resumeBattle();
    if (HeroBase* k = knight ? knight->getComponent<HeroBase>() : nullptr) {
        engine::setShown(k->changeHero, false);
        k->zhaohuan(knight->transform()->position(), GameData::HeroType::Tianlong);
    }
    chaT12();
}

void UIManager::chaT12() { engine::setShown(teach12, false); }

// ---- Hints of later battles ----

void UIManager::delayShowT10() { startRoutine(teachAfter(4, [this] { showTeach10(); })); }

// The hint hides itself after 6 seconds. Closing it sooner through chaT10 is no conflict, since
// the later hide finds it already hidden.
void UIManager::showTeach10() {
    engine::setShown(teach10, true);
    startRoutine(teachAfter(6, [this] { engine::setShown(teach10, false); }));
}

void UIManager::chaT10() {
    // Changes the save record in memory only; it reaches storage with the next SaveMyData.
    sington->mysaveData.ifTeach10 = false;
    engine::setShown(teach10, false);
}

void UIManager::showTeach11() { startRoutine(teachHint(3, teach11, 4)); }

// A hint that comes and goes without pausing. With 3 and 4, as showTeach11 passes, it is visible
// from second 3 to second 7. The panel is taken by value because the routine outlives the call.
engine::Routine UIManager::teachHint(float show, engine::Ref<engine::GameObject> panel, float hide) {
    co_await engine::wait::seconds(show);
    engine::setShown(panel, true);
    co_await engine::wait::seconds(hide);
    engine::setShown(panel, false);
}

void UIManager::chaT11() {
    sington->mysaveData.ifTeach11 = false;
    engine::setShown(teach11, false);
}

void UIManager::delayShowTeaLei11() { startRoutine(teachLei()); }

// Shows three pictures in turn, each hidden as the next appears: the first at 2 seconds, the
// second at 4.5, the third at 7, and the last one gone at 10.
engine::Routine UIManager::teachLei() {
    co_await engine::wait::seconds(2);
    engine::setShown(teachLei_1, true);
    co_await engine::wait::seconds(2.5f);
    engine::setShown(teachLei_1, false);
    engine::setShown(teachLei_2, true);
    co_await engine::wait::seconds(2.5f);
    engine::setShown(teachLei_2, false);
    engine::setShown(teachLei_3, true);
    co_await engine::wait::seconds(3);
    engine::setShown(teachLei_3, false);
}

// ---- Battle controls and the main skill ----

void UIManager::delayShowBatle() { startRoutine(teachBattle()); }
void UIManager::delayShowBatl() { delayShowBatle(); }

// Starts a chain: the controls hint shows at 4 seconds and closes at 7, and ChaBattl then
// schedules the main skill lesson, which pauses the battle 3 seconds later.
engine::Routine UIManager::teachBattle() {
    co_await engine::wait::seconds(4);
    engine::setShown(teachBatl, true);
    if (!audio_m) findAudio();
    if (AudioManager* a = audio_m.get()) a->playEff2(22);
    co_await engine::wait::seconds(3);
    ChaBattl();
}

void UIManager::ChaBattl() {
    engine::setShown(teachBatl, false);
    // Closing the hint is what starts the next lesson, so hiding teachBatl in another way would
    // skip the main skill step.
    delayShowTsk();
}

void UIManager::delayShowTsk() {
    startRoutine(teachAfter(3, [this] {
        showTMSK();
        // Found by its path in the scene, so renaming one of these nodes breaks the link. The
        // lesson would then still show and pause, but without the panel's refresh.
        if (engine::GameObject* go = engine().find("Canvas/PanelRight/MSKpanal"))
            if (auto* m = go->getComponent<MSKpanal>()) m->upPanel();
    }));
}

void UIManager::delayShowTMsk() { delayShowTsk(); }

// Pauses after showing, and the battle stands still until another call restores the time scale.
void UIManager::showTMSK() {
    engine::setShown(teachSk, true);
    pauseBattle();
}

// ---- Outro ----

void UIManager::delayshowNe2() { startRoutine(tutorialPanel(2, showTchNe2)); }
void UIManager::showTeachNe2() { delayshowNe2(); }
