#pragma once
// The sword boss's sword wave: sweeps along the ground, hits every unit it
// passes over once and ends on the crystal or off the scene.
#include <memory>
#include <vector>

#include "core/EnemyAttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class SpawnManager;

class FbossDan : public engine::Behaviour {
public:
    std::shared_ptr<EnemyAttackEventArgs> args;
    float speed = 0;
    engine::Vec2 _dir;
    float xuanzh = 0;
    // Instance ids of the units already hit.
    std::vector<int> guaiIDList;
    engine::Ref<SpawnManager> spm;

protected:
    void start() override;
    void update() override;
};
