#pragma once
// Curved homing shot of the mage hero and the mage soldier: steered at its
// target with a growing side turn, hits it within 0.5.
#include <memory>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class dan_fs : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> targetObj;
    std::shared_ptr<AttackEventArgs> args;
    float moveSpeed = 0;
    engine::Vec3 moveDir;
    engine::Vec3 destination;
    float targetAngle = 0;
    float circleAngle = 0;
    float startAngl = 0;

protected:
    void start() override;
    void update() override;
};
