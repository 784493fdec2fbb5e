/*
 * Alternates between two taps: dobyStep runs the subclass's openPool, then its takePick, and
 * undoes the shift before closing so a later run starts from the same place. Taps do nothing until
 * start has found wcf.
 */
#include "tutorial/TeachCfgStep.h"

#include "core/SingtonData.h"
#include "lobby/WarConfig.h"

void TeachCfgStep::start() {
    takeSington();
    if (engine::GameObject* w = warCfg.get()) wcf = w->getComponent<WarConfig>();
    step = 1;
}

void TeachCfgStep::speechShown(bool on) {
    setShown(hero, on);
    setShown(bg, on);
    setShown(Txt, on);
}

void TeachCfgStep::dobyStep() {
    WarConfig* w = wcf.get();
    if (!w) return;
    if (step == 1) {
        moveBy(shift);
        openPool(*w);
        speechShown(false);
        step = 2;
    } else if (step == 2) {
        takePick(*w);
        speechShown(true);
        moveBy(engine::Vec3{} - shift);
        close();
        step = 1;
    }
}
