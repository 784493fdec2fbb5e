#pragma once
// Orb of the mage hero: steered to a fixed point, bursts there and hurts every
// monster within 2.
#include <memory>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class dan_fs_sk2 : public engine::Behaviour {
public:
    engine::Vec3 Endpos;
    std::shared_ptr<AttackEventArgs> args;
    float moveSpeed = 0;
    engine::Vec3 moveDir;
    engine::Vec3 destination;
    float targetAngle = 0;
    float circleAngle = 0;
    float startAngl = 0;

protected:
    void start() override;
    void update() override;
};
