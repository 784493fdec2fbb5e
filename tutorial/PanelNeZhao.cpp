// The first soldier card step.
#include "tutorial/PanelNeZhao.h"

#include "battle/card_Drag.h"
#include "core/SingtonData.h"
#include "core/TextsTutorial.h"
#include "engine/Engine.h"
#include "tutorial/HerBaseNoSee.h"

void PanelNeZhao::start() {
    takeSington();
    lsLag1 = chunks(GameData::techNe20);
    step = 1;
    // Added to what is already held rather than set, so each start of the panel grants another 50.
    sington->zhaoGold += 50;
}

void PanelNeZhao::frame(float dt) {
    if ((step == 1 || step == 3) && reveal(dt, 0.1f, texShowFs.get())) {
        lsLag1.clear();
        canClickNext = true;
        // One reveal serves both texts: 1 becomes 2, the only step in which clQuan2() acts, and 3
        // becomes 4, after which nothing more is revealed.
        step = step == 1 ? 2 : 4;
    }
}

void PanelNeZhao::clQuan2() {
    if (step != 2) return;
    if (engine::GameObject* c = card1.get())
        if (auto* d = c->getComponent<card_Drag>()) d->onClic();
    if (engine::GameObject* t = tourange.get()) {
        t->setActive(true);
        if (auto* catcher = t->getComponent<HerBaseNoSee>()) catcher->pam = 1;
    }
    // Leaving step 2 makes a second press return at the guard, so the relative move of `node`
    // below happens once; step 3 starts the reveal of the second text.
    step = 3;
    setShown(quan, false);
    setShown(shou, false);
    lsLag1 = chunks(GameData::techNe21);
    if (engine::GameObject* n = node.get())
        n->transform()->setLocalPosition(n->transform()->localPosition() + engine::Vec3{220, -180, 0});
}
