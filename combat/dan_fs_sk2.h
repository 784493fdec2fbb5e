#pragma once
// Orb of the mage hero: steered to a fixed point, bursts there and hurts every
// monster within 2.
#include <memory>

#include "core/AttackEventArgs.h"
#include "combat/SteeredShot.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class dan_fs_sk2 : public SteeredShot {
public:
    engine::Vec3 Endpos;
    std::shared_ptr<AttackEventArgs> args;

protected:
    void start() override;
    void update() override;
};
