// The sniper-summon step.
#include "tutorial/PanelJuji.h"

#include "battle/ShuijingManager.h"
#include "battle/UIManager.h"
#include "core/GameTags.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"

// Takes the player through the sniper summon in two calls of dobyStep(): the first shifts the ring
// and opens the circle, the second summons, closes the panel and sets the time scale back to 1.
void PanelJuji::start() {
    takeSington();
    step = 1;
    uim = engine::tagged<UIManager>(engine(), GameData::tagUi);
    sjm = engine::tagged<ShuijingManager>(engine(), GameData::tagShuij);
}

void PanelJuji::dobyStep() {
    if (step == 1) {
        moveBy({100, 0, 0});
        if (ShuijingManager* s = sjm.get()) s->teachJjShow();
        step = 2;
    } else if (step == 2) {
        if (ShuijingManager* s = sjm.get()) s->teachJjZhao();
        close();
        engine().time().setTimeScale(1);
    }
}
