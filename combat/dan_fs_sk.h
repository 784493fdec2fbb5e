#pragma once
// Burst-skill shot of the mage hero: a faster dan_fs whose side turn has a
// random sign.
#include <memory>

#include "combat/HomingShot.h"
#include "core/AttackEventArgs.h"

class dan_fs_sk : public HomingShot {
public:
    std::shared_ptr<AttackEventArgs> args;

protected:
    void start() override;
    void update() override;
};
