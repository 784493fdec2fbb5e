#pragma once
// Re-targeting homing shot of the crystal's bullet skill: chases its target,
// picks the first living monster on the field when the target is lost, and
// flies on straight when there is none.
#include <memory>

#include "combat/HomingShot.h"
#include "core/AttackEventArgs.h"

class ZhuiZong : public HomingShot {
public:
    std::shared_ptr<AttackEventArgs> args;
    // 1 chase, 2 search, 3 new target, 4 steer on without a target, 5 straight on.
    int step = 0;

protected:
    void start() override;
    void update() override;
};
