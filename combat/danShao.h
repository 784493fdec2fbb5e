#pragma once
// Fire bomb of the fire-thrower monster: steered to a point, where it leaves a
// landing flash and a scatter bomb.
#include <memory>

#include "core/EnemyAttackEventArgs.h"
#include "combat/SteeredShot.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class danShao : public SteeredShot {
public:
    std::shared_ptr<EnemyAttackEventArgs> args;

protected:
    void start() override;
    void update() override;
};
