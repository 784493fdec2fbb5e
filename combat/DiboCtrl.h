#pragma once
// Ground wave of the crystal's wave skill: runs along its own x axis and hits
// every monster it passes once.
#include <memory>
#include <vector>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class SpawnManager;

class DiboCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> targetObj;
    std::shared_ptr<AttackEventArgs> args;
    float moveSpeed = 0;
    float touchDis = 0;
    float circleAngle = 0;
    // Instance ids of the monsters already hit.
    std::vector<int> guaiIDList;
    engine::Ref<SpawnManager> spm;

    // Sets the turn and turns the object by it.
    void initSet(float angle);

protected:
    void start() override;
    void update() override;
};
