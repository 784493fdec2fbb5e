// Pre-battle panel: the start button (sweep, line-up check, battle).
#include "core/AudioManager.h"
#include "core/GameEnums.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/RefUi.h"
#include "engine/SceneManager.h"
#include "lobby/SelBuidMgr.h"
#include "lobby/WarConfig.h"

using HeroType = GameData::HeroType;

// Checks as many leading slots as there are heroes, at most three. With two heroes, a first slot
// filled and a second of Nobody fails. A list that is too short counts as unfilled.
bool WarConfig::lineUpComplete() const {
    const std::vector<HeroType>& c = sington->mysaveData.lsHandHeroCfg;
    auto filled = [&c](std::size_t i) { return i < c.size() && c[i] != HeroType::Nobody; };
    const int n = sington->getUnlockHeroNum();
    if (n == 1) return filled(0);
    if (n == 2) return filled(0) && filled(1);
    return filled(0) && filled(1) && filled(2);
}

// Sound and time scale are reset before the scene change, so neither carries over into the battle.
void WarConfig::loadBattle() {
    if (auto* a = audio_m.get()) a->stopAll();
    engine().time().setTimeScale(1);
    engine().scenes().loadScene("Battle2");
}

void WarConfig::mainBattleClick() {
    SingtonData& s = *sington;
    playSound(30);
    // A sweep never reaches the battle code: each path here returns.
    if (ifSaod) {
        if (s.sceneNum == 9) {
            const int r = s.roundNum;
            const SaveData& sv = s.mysaveData;
            // Rounds outside 1 to 4 get state 0 and are refused like any state but 3.
            const int state = r == 1 ? sv.stateTz1 : r == 2 ? sv.stateTz2 : r == 3 ? sv.stateTz3 : r == 4 ? sv.stateTz4 : 0;
            if (state != 3) return;
        }
        if (!canSweep()) return;
        s.upJobFishData(12);
        showGetUI();
        return;
    }
    if (s.roundMod == GameData::RoundMod::fangxian) {
        // Emptied on each press, even if the line-up check then refuses, so no earlier choice
        // lingers.
        s.lsBdCfg.clear();
        if (auto* go = selBuid.get())
            if (auto* mgr = go->getComponent<SelBuidMgr>()) mgr->setBdCfg();
    }
    if (!lineUpComplete()) {
        if (s.getUnlockHeroNum() == 1) return;
        // Card mode may start with an incomplete line-up, but skips the round record, job progress
        // and save below.
        if (s.roundMod == GameData::RoundMod::kapai) {
            loadBattle();
            return;
        }
        engine::setShown(tipCfgHero, true);
        return;
    }
    s.mysaveData.LaseRoundNum = s.roundNum;
    s.upJobFishData(1);
    s.SaveMyData();
    loadBattle();
}
