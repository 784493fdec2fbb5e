// The speed-up hint.
#include "tutorial/PanelTchNe44.h"

#include "core/TextsTutorial.h"

void PanelTchNe44::start() {
    takeSington();
    lsLag1 = chunks(GameData::techNe17);
    step = 1;
}

void PanelTchNe44::frame(float dt) {
    // Moving to step 2 ends the reveal; the hint has no further step, and its clQuan() does
    // nothing.
    if (step != 1 || !reveal(dt, 0.08f, texShow.get())) return;
    canClickNext = true;
    step = 2;
}
