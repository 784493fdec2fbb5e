// Placement lesson, step 3.
#include "tutorial/PanelNe63.h"

#include "combat/buidDrag.h"
#include "core/SingtonData.h"
#include "core/TextsTutorial.h"
#include "engine/Engine.h"

void PanelNe63::start() {
    takeSington();
    lsLag1 = chunks(GameData::techNe22);
    step = 0;
}

void PanelNe63::frame(float dt) {
    if (step != 0 || !reveal(dt, 0.08f, texShowFs.get())) return;
    canClickNext = true;
    step = 2;
}

void PanelNe63::clQuan2() {
    if (step != 2) return;
    if (engine::GameObject* b = cavas.get())
        // Lowered only when still raised: the deploy may have put it down already.
        if (auto* d = b->getComponent<buidDrag>(); d && d->ifSel) d->dobyDown();
    close();
    sington->mysaveData.ifTchNe6 = false;
    sington->SaveMyData();
    engine().time().setTimeScale(1);
}
