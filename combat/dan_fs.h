#pragma once
// Curved homing shot of the mage hero and the mage soldier: steered at its
// target with a growing side turn, hits it within 0.5.
#include <memory>

#include "combat/HomingShot.h"
#include "core/AttackEventArgs.h"

class dan_fs : public HomingShot {
public:
    std::shared_ptr<AttackEventArgs> args;

protected:
    void start() override;
    void update() override;
};
