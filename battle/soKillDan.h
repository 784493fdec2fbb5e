#pragma once
// Kill shot of the crystal: flies straight at the point where its target stood
// and hits the target when it comes within reach.
#include <memory>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class SpawnManager;

class soKillDan : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> targetObj;
    std::shared_ptr<AttackEventArgs> args;
    float moveSpeed = 15;
    float touchDis = 1;
    engine::Vec3 destination;
    float startAngl = 0;
    float circleAngle = 0;
    int step = 0;
    engine::Ref<SpawnManager> spm;

    void initSet(float angle);

protected:
    void start() override;
    void update() override;

private:
    void hit(engine::GameObject* guai);
};
