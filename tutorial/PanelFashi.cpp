// The mage-summon step.
#include "tutorial/PanelFashi.h"

#include <algorithm>

#include "battle/ShuijingManager.h"
#include "battle/UIManager.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"

// Types two texts through revealTwo(), shows the ring in dobyStep(), and lets two calls of
// clQuan() open the mage's circle and summon the mage. step tracks the texts and cl_step the ring
// taps. The second tap also unlocks the mage and saves.
void PanelFashi::start() {
    takeSington();
    uim = engine::tagged<UIManager>(engine(), GameData::tagUi);
    if (!sjObj) sjObj = engine().findWithTag(GameData::tagShuij);
    if (engine::GameObject* go = sjObj.get()) sjm = go->getComponent<ShuijingManager>();
    lsLag1 = chunks(text1);
    lsLag2 = chunks(text2);
    step = 0;
    cl_step = 0;
}

void PanelFashi::frame(float dt) { revealTwo(dt, 0.08f); }

void PanelFashi::dobyStep() {
    if (!canClickNext || step != 1) return;
    setShown(shou, true);
    setShown(quan, true);
    step = 2;
}

void PanelFashi::clQuan() {
    if (cl_step == 0) {
        if (step != 2 && step != 3) return;
        moveBy({100, 0, 0});
        if (ShuijingManager* s = sjm.get()) s->teachFsShow();
        cl_step = 1;
        return;
    }
    // Second tap: the unlock comes before SaveMyData() so that the save includes it.
    if (ShuijingManager* s = sjm.get()) s->teachFsZhao();
    resume();
    unlockMage();
    sington->SaveMyData();
    close();
    // With step at 4 and cl_step at 0, a further ring tap fails the guard above.
    step = 4;
    cl_step = 0;
}

void PanelFashi::unlockMage() {
    using HT = GameData::HeroType;
    SaveData& sv = sington->mysaveData;
    if (std::find(sv.lsUnlockHero.begin(), sv.lsUnlockHero.end(), HT::Fashi) == sv.lsUnlockHero.end())
        sv.lsUnlockHero.push_back(HT::Fashi);
    // The mage takes the first empty place of the line-up (one place: a hero twice
    // in the line-up would be summoned twice).
    auto& cfg = sv.lsHandHeroCfg;
    if (std::find(cfg.begin(), cfg.end(), HT::Fashi) == cfg.end()) {
        // For example, a line-up of knight, Nobody, Nobody becomes knight, Fashi, Nobody. A full
        // line-up stays as it is, yet the mage is still unlocked.
        auto empty = std::find(cfg.begin(), cfg.end(), HT::Nobody);
        if (empty != cfg.end()) *empty = HT::Fashi;
    }
    sv.hero(HT::Fashi).unLock = true;
}
