#pragma once
// Re-targeting homing shot of the crystal's bullet skill: chases its target,
// picks the first living monster on the field when the target is lost, and
// flies on straight when there is none.
#include <memory>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class ZhuiZong : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> targetObj;
    std::shared_ptr<AttackEventArgs> args;
    float moveSpeed = 0;
    engine::Vec3 moveDir;
    engine::Vec3 destination;
    float targetAngle = 0;
    float circleAngle = 0;
    float startAngl = 0;
    // 1 chase, 2 search, 3 new target, 4 steer on without a target, 5 straight on.
    int step = 0;

protected:
    void start() override;
    void update() override;
};
