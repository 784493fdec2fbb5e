#pragma once
// Fire bomb of the fire-thrower monster: steered to a point, where it leaves a
// landing flash and a scatter bomb.
#include <memory>

#include "core/EnemyAttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class danShao : public engine::Behaviour {
public:
    std::shared_ptr<EnemyAttackEventArgs> args;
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
