// Lobby lesson, hero level-up.
#include "tutorial/PanelNew3.h"

#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "core/TextsTutorial.h"
#include "lobby/UISetting.h"

void PanelNew3::start() {
    takeSington();
    lsLag1 = chunks(GameData::techNe6);
    // A floor, not a gift: 120 becomes 500, while 800 stays 800. It is applied before the ring can
    // level the hero up.
    if (sington->mysaveData.getGold() < 500) sington->mysaveData.setGold(500);
    step = 1;
}

void PanelNew3::frame(float dt) {
    if (step != 1 || !reveal(dt, 0.09f, texShow.get())) return;
    canClickNext = true;
    step = 2;
}

void PanelNew3::clQuan2() {
    if (step != 2) return;
    if (engine::GameObject* c = cavas.get())
        if (auto* ui = c->getComponent<UISetting>()) ui->up_btn_hero();
    // Runs even when the lobby canvas or its UISetting is not found, as does the hand-over to the
    // next step.
    CommonSet::setEquipSataAdd(1, 1);
    setShown(tchNe3_3, true);
    close();
}
