// Placement lesson, step 1.
#include "tutorial/PanelTchNe6.h"

#include "combat/buidDrag.h"
#include "core/TextsTutorial.h"

void PanelTchNe6::start() {
    takeSington();
    lsLag1 = chunks(GameData::techNe12);
    // 0 means the text is still being revealed and 2 that the ring may be pressed; 1 is not used.
    step = 0;
}

void PanelTchNe6::frame(float dt) {
    if (step != 0 || !reveal(dt, 0.08f, texShowFs.get())) return;
    canClickNext = true;
    step = 2;
}

void PanelTchNe6::clQuan2() {
    if (step != 2) return;
    if (engine::GameObject* b = cavas.get())
        if (auto* d = b->getComponent<buidDrag>()) d->dobyDown();
    setShown(tchNe6_2, true);
    close();
}
