#pragma once
// Curved homing shot of the crystal, the magic towers and the circle towers:
// a dan_fs that only ends on a hit or when its target is gone.
#include <memory>

#include "combat/HomingShot.h"
#include "core/AttackEventArgs.h"

class zidan_crystl : public HomingShot {
public:
    std::shared_ptr<AttackEventArgs> args;

protected:
    void start() override;
    void update() override;
};
