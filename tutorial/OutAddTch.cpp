// The tip after the knight's change.
#include "tutorial/OutAddTch.h"

#include "battle/UIManager.h"
#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"
#include "heroes/HeroHandlMSG.h"

// Runs the shared tip through startTip() and tipFrame(), then ends it in clCha(), either from the
// timer in frame() or from an outside call.
void OutAddTch::start() { startTip(text); }

void OutAddTch::frame(float dt) {
    if (tipFrame(dt) || step == 0) return;
    if (timer > 2.5f) {
        canClickNext = true;
        clCha();
    }
}

void OutAddTch::clCha() {
    // An early call is ignored until canClickNext is set or timer passes 1.
    if (!canClickNext && !(timer > 1)) return;
    engine().time().setTimeScale(1);
    if (engine::GameObject* dragon = CommonSet::heroObj(GameData::HeroType::Tianlong))
        if (auto* r = dragon->getComponent<HeroHandlMSG>()) r->todoByMSG(4);
    if (auto* ui = engine::tagged<UIManager>(engine(), GameData::tagUi)) setShown(ui->tchSpeed, true);
    close();
}
