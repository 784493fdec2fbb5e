// Building-slot lesson, last step.
#include "tutorial/PanelTchNe55.h"

#include "core/SingtonData.h"
#include "core/TextsTutorial.h"
#include "lobby/WarConfig.h"

void PanelTchNe55::start() {
    takeSington();
    lsLag1 = chunks(GameData::techNe15);
    // Both texts are loaded at once into separate lists, and frame() passes the one it wants to
    // reveal().
    lsLag2 = chunks(GameData::techNe16);
    setShown(quan, false);
    setShown(shou, false);
    step = 1;
}

void PanelTchNe55::frame(float dt) {
    if (step == 1 && reveal(dt, 0.08f, texShow.get(), lsLag1)) {
        // The second text starts on a later frame, because the else branch is not tried in the
        // frame that ends the first.
        step = 2;
    } else if (step == 2 && reveal(dt, 0.08f, texShow.get(), lsLag2)) {
        canClickNext = true;
        step = 3;
        setShown(shou, true);
        setShown(quan, true);
    }
}

void PanelTchNe55::clQuan2() {
    if (step != 3) return;
    // The end of the lesson is saved before the battle is started, and it is saved even when the
    // pre-battle panel is not found.
    sington->mysaveData.ifTchNe5 = false;
    sington->SaveMyData();
    close();
    if (engine::GameObject* go = wcf.get())
        if (auto* w = go->getComponent<WarConfig>()) w->mainBattleClick();
}
