// Kills, the next-wave button, the advance to the next wave and victory.
#include "battle/SpawnManager.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Log.h"

using RoundMod = GameData::RoundMod;

// Moves the battle forward from kill to kill. removeDeathGuai takes the dead monster off the live
// list and counts it, then checkWaveEnd weighs the counters and may call OnClickNX, which starts
// the next wave or the victory. While the crystal is lost, kills are still counted, but holdWaves
// keeps the check back until a revive. A second report of the same monster finds no entry and
// changes nothing, so a kill is counted once.
void SpawnManager::removeDeathGuai(engine::GameObject* obj) {
    if (!obj) return;
    const int id = obj->instanceId();
    bool found = false;
    for (auto it = guaiStructList.begin(); it != guaiStructList.end(); ++it) {
        engine::GameObject* g = it->obj.get();
        if (g && g->instanceId() == id) {
            guaiStructList.erase(it);
            found = true;
            break;
        }
    }
    if (!found) return;

    singData->guaiDieNumWave += 1;
    if (crystalLost()) {
        if (!wavesHeld_) startRoutine("holdWaves", holdWaves());
        return;
    }
    checkWaveEnd();
}

engine::Routine SpawnManager::holdWaves() {
    wavesHeld_ = true;
    co_await engine::wait::until([this] { return !crystalLost(); });
    wavesHeld_ = false;
    checkWaveEnd();
}

void SpawnManager::checkWaveEnd() {
    SingtonData& sd = *singData;
    const int n = sd.guaiNumWave;
    const int owed = n - sd.guaiDieNumWave;
    const int live = static_cast<int>(guaiStructList.size());
    // Integer half: with 9 monsters, 5 owed returns here and 4 goes on.
    if (owed > n / 2) return;

    if (sd.nowWave != sd.allWave) {
        if (sd.mysaveData.ifTchNe1 && sd.ifNxHide) sd.ifNxHide = false;
        else showNX(true);
    }

    bool advance = false;
    if (sd.roundMod == RoundMod::basic) {
        if (sd.nowWave < 4) advance = live <= 3 && owed <= 3;
        else advance = live <= 6 && owed <= 6;
    } else {
        advance = live == 0 && owed <= 0;
    }
    if (!advance) return;
    // Has to precede OnClickNX, which raises nowWave and would make this test fail.
    if (firstBattle() && sd.roundMod == RoundMod::basic && sd.nowWave == 1) uiShowTeach1();
    OnClickNX();
}

void SpawnManager::OnClickNX() {
    if (crystalLost()) return;
    SingtonData& sd = *singData;
    if (sd.nowWave < sd.allWave) {
        sd.nowWave += 1;
        // Moving on early pays 5 gold for each monster still listed, so 3 left give 15.
        if (!guaiStructList.empty()) sd.zhaoGold += 5 * static_cast<int>(guaiStructList.size());
        startGuaiUp();
        showNX(false);
        uiUpdateNum(3);
        if (sd.roundMod == RoundMod::basic) {
            float t = sd.soneDeTime;
            if (sd.nowWave == 2) t = sd.mysaveData.ifTchNe1 ? 1.0f : 1.3f;
            startRoutine(delaySanone(t));
        }
    } else if (guaiStructList.empty() && sd.guaiDieNumWave >= sd.guaiNumWave && !victoryStarted_) {
        // Once per battle: later calls must not show the result (and pay) again.
        victoryStarted_ = true;
        // On the last wave of a basic round checkWaveEnd may call in with up to 6 monsters left;
        // the victory starts only once the list is empty.
        startRoutine("showSuccDelay", showSuccDelay(3));
    }
    if (firstBattle()) uiTutorialWave(sd.nowWave);
}

engine::Routine SpawnManager::delaySanone(float t) {
    co_await engine::wait::seconds(t);
    // Not over a defeat: the picker waits for a revive.
    co_await engine::wait::until([this] { return !crystalLost(); });
    uiDelayShowSanOne();
}

// The result comes 0.4 + t seconds after the start, about 3.4 for the call in OnClickNX.
engine::Routine SpawnManager::showSuccDelay(float t) {
    co_await engine::wait::seconds(0.4);
    shakeCamera();
    engine::log::debug("胜利胜1111111111111111111111111111");
    co_await engine::wait::seconds(t);
    // A crystal that fell meanwhile has already lost the battle.
    if (crystalLost()) co_return;
    uiShowSuccess();
    engine::log::debug("胜利胜利胜利胜利胜利胜利胜利");
}
