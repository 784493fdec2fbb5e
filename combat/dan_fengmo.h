#pragma once
// Piercing straight shot of the wind monster, the scatter bomb and the driller
// boss's rings: hits the crystal and each unit on the field at most once, and
// flies on until it leaves the scene.
#include <memory>
#include <vector>

#include "core/EnemyAttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class SpawnManager;

class dan_fengmo : public engine::Behaviour {
public:
    std::shared_ptr<EnemyAttackEventArgs> args;
    engine::Vec2 _dir;
    float speed = 0;
    float touchDis = 0.7f;
    float xuanzh = 0;
    // Instance ids already hit (the crystal included).
    std::vector<int> lsDamId;
    engine::Ref<SpawnManager> sm;

    void MoveByVector2d(float speedNow, engine::Vec2 dir);

protected:
    void start() override;
    void update() override;
};
