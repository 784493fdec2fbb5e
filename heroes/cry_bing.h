#pragma once
// The allied soldiers of the six soldier kinds: a simple loop without player
// control or skills; targeting spreads them over monsters that no other soldier
// has claimed. The barbarian leaves a blast when it falls.
#include <string>
#include <vector>

#include "core/GameEnums.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "heroes/UnitLoop.h"

class cry_bing : public UnitLoop {
public:
    // ---- Fields over the unit's ----
    engine::Ref<SpawnManager> spawnManager;
    static inline const std::string aniType_bd_sk1;
    float timeIdle = 0.9f;
    float timeAtk = 0.9f;
    float timeMove = 0.9f;
    float timeDie = 0.9f;
    float timerGong = 0;  // not used
    float gongCD = 0;     // drawn at start, not read
    std::vector<engine::Ref<engine::GameObject>> lsInEye;
    std::vector<engine::Ref<engine::GameObject>> lsnoLk;
    std::vector<engine::Ref<engine::GameObject>> lslock;

    cry_bing();

    // The kind's numbers and the life from its card; called right after creation.
    void HeroInitByType(GameData::HeroType type);
    void updateDir() override;
    void handleAttack(GameData::HeroType type);
    // The mage soldier shoots from any row.
    bool inAttackPos(engine::Vec3 point) const override;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void stateStep(float dt);
    void targeting();
    void deathSteps();
};
