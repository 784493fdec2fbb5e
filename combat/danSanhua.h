#pragma once
// Scatter bomb left by the fire bomb: 0.2 s after its start it casts eight
// piercing shots in a star.
#include <memory>

#include "core/EnemyAttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"

class danSanhua : public engine::Behaviour {
public:
    std::shared_ptr<EnemyAttackEventArgs> args;

    engine::Routine delayShot();

protected:
    void start() override;
};
