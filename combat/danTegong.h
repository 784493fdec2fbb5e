#pragma once
// Straight shot of the fire archer monster: passes over units and hits only
// the crystal.
#include <memory>

#include "core/EnemyAttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class danTegong : public engine::Behaviour {
public:
    std::shared_ptr<EnemyAttackEventArgs> args;
    engine::Vec2 _dir;
    float speed = 0;
    float touchDis = 0.6f;
    float xuanzh = 0;

    void MoveByVector2d(float speedNow, engine::Vec2 dir);

protected:
    void start() override;
    void update() override;
};
