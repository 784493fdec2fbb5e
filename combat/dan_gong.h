#pragma once
// Straight arrow of the archer soldier: flies along its facing, not turned,
// and hits the first monster within reach.
#include <memory>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class SpawnManager;

class dan_gong : public engine::Behaviour {
public:
    std::shared_ptr<AttackEventArgs> args;
    engine::Vec2 _dir;
    float speed = 0;
    float touchDis = 0.5f;
    float xuanzh = 0;
    engine::Ref<SpawnManager> spm;

    // Sets the four inputs at once.
    void initSet(float speedNow, float dirX, float dirY, std::shared_ptr<AttackEventArgs> record);
    void MoveByVector2d(float speedNow, engine::Vec2 dir);

protected:
    void start() override;
    void update() override;
};
