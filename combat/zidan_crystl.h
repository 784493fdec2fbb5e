#pragma once
// Curved homing shot of the crystal, the magic towers and the circle towers:
// a dan_fs that only ends on a hit or when its target is gone.
#include <memory>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class zidan_crystl : public engine::Behaviour {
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
