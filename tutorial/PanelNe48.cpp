// Card-recruit lesson, last step.
#include "tutorial/PanelNe48.h"

#include "core/SingtonData.h"
#include "core/TextsTutorial.h"
#include "engine/Transform.h"
#include "lobby/UISetting.h"

// Types the closing text, then shows a ring whose tap, clQuan(), leaves the card screen and shows
// the TchNe49 overlay. A tap there runs clRound(), which opens the round.
void PanelNe48::start() {
    takeSington();
    // Cleared and saved on entry, so quitting before the ring is tapped does not bring the flag
    // back.
    sington->mysaveData.ifTchNe4 = false;
    sington->SaveMyData();
    lsLag1 = chunks(GameData::techNe19);
    setShown(quan, false);
    setShown(shou, false);
    step = 1;
}

void PanelNe48::frame(float dt) {
    if (step != 1 || !reveal(dt, 0.08f, texShow.get())) return;
    canClickNext = true;
    step = 2;
    setShown(quan, true);
    setShown(shou, true);
}

void PanelNe48::clQuan() {
    UISetting* ui = cavas.get() ? cavas->getComponent<UISetting>() : nullptr;
    if (ui) ui->minorChaKapai();
    setShown(TchNe49, true);
    close();
    if (ui && ui->rdAll_sc1.get()) ui->rdAll_sc1->transform()->setLocalPosition({0, 0, 0});
}

void PanelNe48::clRound() {
    if (engine::GameObject* c = cavas.get())
        if (auto* ui = c->getComponent<UISetting>()) ui->ACl_Sc1_Rd(4);
    setShown(TchNe49, false);
    sington->mysaveData.ifTchNe4 = false;
}
