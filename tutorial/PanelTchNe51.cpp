// Building-slot lesson, step 1.
#include "tutorial/PanelTchNe51.h"

#include "core/TextsTutorial.h"
#include "lobby/SelBuidMgr.h"

void PanelTchNe51::start() {
    takeSington();
    lsLag1 = chunks(GameData::techNe14);
    step = 1;
}

void PanelTchNe51::frame(float dt) {
    if (step != 1 || !reveal(dt, 0.09f, texShow.get())) return;
    canClickNext = true;
    step = 2;
}

void PanelTchNe51::clQuan2() {
    if (step != 2) return;
    // Choosing a slot and choosing its card alternate: slot 1, card 1, slot 2, card 12. Each
    // setBySelTch() relies on the clPosBuid() before it.
    if (SelBuidMgr* m = selBuidMgr.get()) m->clPosBuid(1);
    setShown(tchNe52, true);
    close();
}

// This and the later ring handlers run after close() and test no step; their order comes from
// showing one ring at a time.
void PanelTchNe51::clQuan52() {
    setShown(showBuid, false);
    if (SelBuidMgr* m = selBuidMgr.get()) m->setBySelTch(1);
    setShown(tchNe52, false);
    setShown(tchNe53, true);
}

void PanelTchNe51::clQuan53() {
    if (SelBuidMgr* m = selBuidMgr.get()) m->clPosBuid(2);
    setShown(tchNe53, false);
    setShown(tchNe54, true);
}

void PanelTchNe51::clQuan54() {
    if (SelBuidMgr* m = selBuidMgr.get()) m->setBySelTch(12);
    // Hidden after the second card choice as after the first, before the next ring appears.
    setShown(showBuid, false);
    setShown(tchNe54, false);
    setShown(tchNe55, true);
}
