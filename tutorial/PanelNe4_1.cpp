// Card-recruit lesson, step 1.
#include "tutorial/PanelNe4_1.h"

#include "core/TextsTutorial.h"
#include "lobby/UISetting.h"

// Types one text with the ring and button hidden, then shows them; clQuan() swaps this panel for
// the next step and opens the card collection.
void PanelNe4_1::start() {
    takeSington();
    lsLag1 = chunks(GameData::techNe10);
    setShown(quan, false);
    setShown(shou, false);
    setShown(btnGo, false);
    step = 1;
}

void PanelNe4_1::frame(float dt) {
    if (step != 1 || !reveal(dt, 0.08f, texShow.get())) return;
    canClickNext = true;
    step = 2;
    setShown(quan, true);
    setShown(shou, true);
    setShown(btnGo, true);
}

void PanelNe4_1::clQuan() {
    // Taps before the text is out are ignored.
    if (step != 2) return;
    setShown(tchNe4_2, true);
    close();
    if (engine::GameObject* c = cavas.get())
        if (auto* ui = c->getComponent<UISetting>()) ui->mainKapaiClick();
    // The pre-battle panel is moved off, not deactivated.
    if (engine::GameObject* w = warcfg.get()) w->transform()->setPosition({0, 2000, 0});
}
