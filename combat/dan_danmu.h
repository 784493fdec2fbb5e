#pragma once
// Straight shot of the barrage monster: hits the crystal and every unit within
// 0.3 in one frame, then vanishes.
#include <memory>

#include "core/EnemyAttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class SpawnManager;

class dan_danmu : public engine::Behaviour {
public:
    std::shared_ptr<EnemyAttackEventArgs> args;
    engine::Vec2 _dir;
    float speed = 0;
    float touchDis = 0.3f;
    float xuanzh = 0;
    engine::Ref<SpawnManager> sm;

    void MoveByVector2d(float speedNow, engine::Vec2 dir);

protected:
    void start() override;
    void update() override;
};
