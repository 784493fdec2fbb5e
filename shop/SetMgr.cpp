/*
 * Runs the settings screen: each tap changes the save or a pop-up and answers with a click sound.
 * start() must run first, as it fetches the save holder that the other methods use without a null
 * check, and the audio manager, which may be missing. The save flags are the truth and the two
 * looks of each switch only mirror them. Wiping the save takes two steps, a request that opens the
 * confirmation and the yes that carries it out.
 */
#include "shop/SetMgr.h"

#include "core/AudioManager.h"
#include "core/GameSettings.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "core/SoundSwitch.h"
#include "core/gomore.h"
#include "engine/Engine.h"
#include "engine/Network.h"
#include "engine/RefUi.h"
#include "engine/Tagged.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "lobby/UISetting.h"

void SetMgr::start() {
    sington = SingtonData::getInstance();
    audm = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
    showSwitches();
    if (!sington->mysaveData.canPlayBGM)
        if (AudioManager* a = audm.get()) a->StopBgm();

    // The rating prompt comes back at every lobby start until answered.
    const SaveData& sv = sington->mysaveData;
    // With kRateAfter at 23 the prompt first appears at 24. Either answer sets one of the two
    // flags tested here, through clGoSay() or clNext().
    if (!sv.sayGood && sv.unlock_sc1_lv1 > kRateAfter && !sv.sayNx25 && saygood) {
        saygood->setActive(true);
        engine::Transform* t = saygood->transform();
        // Same 2.2 that buildSettingPanel() passes for this pop-up, whose contents are laid out
        // small to suit it. Change both together.
        t->setLocalScale({2.2f, 2.2f, 2.2f});
        engine::tween::punchScale(t, {0.03f, 0.03f, 0.03f}, 0.3f, 10, 1);
    }
}

void SetMgr::showSwitches() {
    const SaveData& sv = sington->mysaveData;
    engine::setShown(musiOn, sv.canPlayBGM);
    engine::setShown(musiOff, !sv.canPlayBGM);
    engine::setShown(effOn, sv.canPlayEffect);
    engine::setShown(effOff, !sv.canPlayEffect);
}

void SetMgr::playSound(int number) {
    if (AudioManager* a = audm.get()) a->playEffct(number);
}

// Handler of the button that shows the "on" look, so tapping it turns effects off. The other three
// switch handlers follow the same rule: each is named after the look tapped, not the state it
// leads to.
void SetMgr::EffOn() {
    setSoundSwitch(sington->mysaveData.canPlayEffect, false, effOn, effOff);
    playSound(26);
}

void SetMgr::EffOff() {
    setSoundSwitch(sington->mysaveData.canPlayEffect, true, effOn, effOff);
    playSound(26);
}

void SetMgr::MusicOn() {
    if (AudioManager* a = audm.get()) a->StopBgm();
    setSoundSwitch(sington->mysaveData.canPlayBGM, false, musiOn, musiOff);
    playSound(26);
}

void SetMgr::MusicOff() {
    sington->mysaveData.canPlayBGM = true;  // the player plays the music only while it is on
    if (AudioManager* a = audm.get()) a->playUisBgm();
    setSoundSwitch(sington->mysaveData.canPlayBGM, true, musiOn, musiOff);
    playSound(26);
}

void SetMgr::ResetData() {
    engine::setShown(confirm, true);
    playSound(26);
}

// Without the canvas or its UISetting the save is still reset; just the lobby refresh is left out.
void SetMgr::clYes() {
    // Before the first network time the daily reset inside is skipped.
    const gomore* g = gomore::Instance.get();
    sington->ResetData(g ? g->netTime : engine::DateTime::minValue());
    if (engine::GameObject* canvas = engine().find("Canvas"))
        if (auto* ui = canvas->getComponent<UISetting>()) ui->DoByReset();
    // The reset save has both sounds on: the switches say so at once.
    showSwitches();
    engine::setShown(confirm, false);
    playSound(26);
}

void SetMgr::clNo() {
    engine::setShown(confirm, false);
    playSound(26);
}

void SetMgr::clGoSay() {
    playSound(26);
    // The answer is saved before the link is opened, so the prompt stays away whether or not a
    // page comes up.
    sington->mysaveData.sayGood = true;
    sington->SaveMyData();
    playSound(71);
    // Only a plain http(s) address is opened, as one argument to the launcher.
    engine::net::openLink(engine().service<GameSettings>().urlGood);
    engine::setShown(saygood, false);
}

void SetMgr::clNext() {
    playSound(26);
    sington->mysaveData.sayNx25 = true;
    sington->SaveMyData();
    engine::setShown(saygood, false);
}

void SetMgr::clMaker() {
    playSound(26);
    if (!maker) return;
    maker->setActive(true);
    engine::Transform* t = maker->transform();
    // The 0.6 pairs with the scale given to this pop-up in buildSettingPanel(); setting it on
    // every opening gives the punch the same start each time.
    t->setLocalScale({0.6f, 0.6f, 0.6f});
    engine::tween::punchScale(t, {0.02f, 0.02f, 0.02f}, 0.3f, 10, 1);
}

void SetMgr::chaMaker() {
    engine::setShown(maker, false);
    playSound(26);
}

void SetMgr::openTxtAgree() { engine::setShown(agreeTxt, true); }
void SetMgr::chaTxtAgree() { engine::setShown(agreeTxt, false); }
void SetMgr::openTxtYinsi() { engine::setShown(yinsiTxt, true); }
void SetMgr::chaTxtYinsi() { engine::setShown(yinsiTxt, false); }
void SetMgr::clBlank() { playSound(26); }
