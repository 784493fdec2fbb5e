#pragma once
// Base of the straight shots: flies along `_dir` at `speed` and hits the first
// monster within `touchDis`; ends off the scene. Each kind sets its own speed
// and facing at start.
#include <memory>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class SpawnManager;

class StraightShot : public engine::Behaviour {
public:
    std::shared_ptr<AttackEventArgs> args;
    engine::Vec2 _dir;
    float speed = 0;
    float touchDis = 0.5f;
    float xuanzh = 0;
    engine::Ref<SpawnManager> spm;

    void MoveByVector2d(float speedNow, engine::Vec2 dir);

protected:
    void update() override;
};
