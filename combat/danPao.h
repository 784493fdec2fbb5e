#pragma once
// Cannon tower shell: rises for 0.6 s, then dives at its destination and
// blasts every monster within 2.
#include <memory>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class SpawnManager;

class danPao : public engine::Behaviour {
public:
    std::shared_ptr<AttackEventArgs> args;
    engine::Vec3 destination;
    engine::Vec2 _dir;
    float moveSpeed = 0;
    float circleAngle = 0;
    float timer = 0;
    // 0 rising, 1 diving.
    int step = 0;
    engine::Ref<SpawnManager> spm;

    void MoveByVector2d(float speedNow, engine::Vec2 dir);

protected:
    void start() override;
    void update() override;
};
