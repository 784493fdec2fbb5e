#pragma once
// Healing shot of the blood fire monster: flies at a wounded monster and heals
// the first monster of another kind it touches.
#include <memory>

#include "core/EnemyAttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class SpawnManager;

class danAddHP : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    std::shared_ptr<EnemyAttackEventArgs> args;
    engine::Vec2 _dir;
    float speed = 5;
    float touchDis = 0.6f;
    float xuanzh = 0;
    engine::Ref<SpawnManager> sm;

    void MoveByVector2d(float speedNow, engine::Vec2 dir);

protected:
    void start() override;
    void update() override;
};
