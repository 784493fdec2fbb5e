// The crystal-upgrade step.
#include "tutorial/PanelCryup.h"

#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "core/GameTags.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"
#include "tutorial/shoumove.h"

// Freezes the battle, finds the crystal and then waits for two calls of dobyStep(). The first
// opens the upgrade display and hides the speech, the second upgrades and closes. The shared step
// field picks the half and goes back to 1 at the end, so the panel can be run again.
void PanelCryup::start() {
    takeSington();
    pause();
    timer = 0;
    step = 1;
    engine::Engine& e = engine();
    uim = engine::tagged<UIManager>(e, GameData::tagUi);
    // A crystal already assigned is kept; the tag lookup fills in when none is set.
    if (!sjObj) sjObj = e.findWithTag(GameData::tagShuij);
    if (engine::GameObject* go = sjObj.get()) sjm = go->getComponent<ShuijingManager>();
    spm = engine::tagged<SpawnManager>(e, GameData::tagSpwan);
}

void PanelCryup::speechShown(bool on) {
    setShown(hero, on);
    setShown(bg, on);
    setShown(Txt, on);
}

void PanelCryup::dobyStep() {
    if (step == 1) {
        if (engine::GameObject* h = shou.get())
            if (auto* m = h->getComponent<shoumove>()) m->resetPos();
        if (engine::GameObject* q = quan.get())
            q->transform()->setLocalPosition(q->transform()->localPosition() + engine::Vec3{150, 0, 0});
        if (ShuijingManager* s = sjm.get()) s->teachShowCry();
        speechShown(false);
        step = 2;
    } else if (step == 2) {
        if (ShuijingManager* s = sjm.get()) s->teachUpCry();
        engine().time().setTimeScale(1);
        // The speech hidden by the first tap is restored before closing, ready for another
        // showing.
        speechShown(true);
        moveBy({0, 0.2f, 0});
        close();
        step = 1;
    }
}
