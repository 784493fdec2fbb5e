// Lobby lesson, one-key wear and the way to the sign-in.
#include "tutorial/PanelNew3_3.h"

#include "core/AudioManager.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "core/TextsTutorial.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"
#include "lobby/UISetting.h"

namespace {
// Gives null both when the canvas is gone and when it has no UISetting, so callers need a single
// test.
UISetting* lobbyOf(const TeachPanel::ObjRef& cavas) {
    engine::GameObject* c = cavas.get();
    return c ? c->getComponent<UISetting>() : nullptr;
}
}  // namespace

void PanelNew3_3::start() {
    takeSington();
    lsLag1 = chunks(GameData::techNe7);
    step = 1;
}

void PanelNew3_3::frame(float dt) {
    if (step == 1) {
        // Step 2 waits for the ring: no branch here handles it, and clQuan2() moves on to 3.
        if (reveal(dt, 0.09f, texShow.get())) step = 2;
    } else if (step == 3) {
        if (reveal(dt, 0.09f, texShow.get())) {
            // The second closing text follows without a press, since step 4 is revealed by the
            // next frames.
            lsLag1 = chunks(GameData::techNe9);
            step = 4;
        }
    } else if (step == 4) {
        if (reveal(dt, 0.09f, texShow.get())) {
            // No branch matches step 5, so the routine is started only once.
            step = 5;
            startRoutine(toSignIn());
        }
    }
}

void PanelNew3_3::clQuan2() {
    if (step != 2) return;
    SaveData& sv = sington->mysaveData;
    // Cleared and saved before the closing texts, so leaving the game during them does not bring
    // the flag back.
    sv.ifTchNe3 = false;
    sv.ifTchPao = true;
    sington->SaveMyData();
    if (UISetting* ui = lobbyOf(cavas)) ui->AonekeyChuan();
    setShown(quan, false);
    setShown(shou, false);
    lsLag1 = chunks(GameData::techNe8);
    step = 3;
    if (auto* audio = engine::tagged<AudioManager>(engine(), GameData::tagAudio)) audio->playEffct(72);
}

engine::Routine PanelNew3_3::toSignIn() {
    co_await engine::wait::seconds(1.5);
    // The lobby is looked up after the wait instead of being held across it, as the canvas may be
    // gone by then.
    if (UISetting* ui = lobbyOf(cavas)) {
        ui->minorChaHero();
        ui->mainQiandaoClick();
    }
    // Closing comes last, so the panel stays open through the wait and both lobby calls.
    close();
}
