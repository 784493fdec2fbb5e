// Creation, battle set-up by mode and small shared helpers of the wave director.
#include "battle/SpawnManager.h"

#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/HeroTags.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Transform.h"

using RoundMod = GameData::RoundMod;

// Prepares the wave director for a battle. awake fetches the shared data and clears the hero list
// before start uses them; start then finds its neighbours, sets up the heroes and, depending on
// the round mode, starts the first wave or leaves that to the tutorial or the start control. The
// next-wave button ends up hidden in every mode, until checkWaveEnd shows it.
void SpawnManager::awake() {
    singData = SingtonData::getInstance();
    heroListOnline.clear();
    heroTag = GameData::heroTagQishi;
    nearSkillRange = 1;
    l = 1;
}

void SpawnManager::start() {
    engine::Engine& e = engine();
    cm = e.findWithTag(GameData::tagComm);
    findManagers();
    if (singData->roundMod != RoundMod::kapai) initHeros();

    // Has to come before the switch: clearing after startGuaiUp could drop monsters already
    // entered.
    guaiStructList = {};
    btnNX_ = e.find("Canvas/PanelTop/ButtonNX");
    // Second try through the Canvas transform when the full path finds nothing. btnNX_ may still
    // stay empty, which showNX tolerates.
    if (!btnNX_)
        if (engine::GameObject* canvas = e.find("Canvas"))
            if (engine::Transform* t = canvas->transform()->find("PanelTop/ButtonNX")) btnNX_ = t->gameObject();

    switch (singData->roundMod) {
        case RoundMod::basic:
            initHerosByCfg();
            // The first battle skips delaySelHero as well as the first wave, whereas singHero
            // skips only delaySelHero.
            if (firstBattle()) {
                // The tutorial starts the first wave itself.
                showNX(false);
                break;
            }
            startRoutine("delaySelHero", delaySelHero());
            startGuaiUp();
            break;
        case RoundMod::fangxian:
            initHerosByCfg();
            startRoutine("delaySelHero", delaySelHero());
            startGuaiUp();
            break;
        case RoundMod::kapai:
            startGuaiUp();
            break;
        case RoundMod::singHero:
            initHerosByCfg();
            startGuaiUp();
            break;
        default:
            // The battle screen's start control starts the first wave.
            break;
    }
    showNX(false);
    testInt = static_cast<int>(heroListOnline.size());
}

void SpawnManager::findManagers() {
    findUi();
    findEffects();
    findAudio();
}

void SpawnManager::showNX(bool on) {
    if (engine::GameObject* b = btnNX_.get()) b->setActive(on);
}

bool SpawnManager::firstBattle() const {
    return singData->mysaveData.ifTchNe1 && singData->sceneNum == 1 && singData->roundNum == 1;
}
