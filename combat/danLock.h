#pragma once
// Homing shot of the scythe-bone monster: steered at its locked unit, hits it
// within 0.5.
#include <memory>

#include "combat/HomingShot.h"
#include "core/EnemyAttackEventArgs.h"

class danLock : public HomingShot {
public:
    std::shared_ptr<EnemyAttackEventArgs> args;

protected:
    void start() override;
    void update() override;
};
