#pragma once
// Burst-skill shot of the mage hero: a faster dan_fs whose side turn has a
// random sign.
#include <memory>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class dan_fs_sk : public engine::Behaviour {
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
