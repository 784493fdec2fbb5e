#pragma once
// Test-scene shot: steered to a fixed point, hits nothing.
#include "engine/Behaviour.h"
#include "engine/Math.h"

class zd_zhui : public engine::Behaviour {
public:
    // Where the shooter stands; a shot starting below it turns the other way.
    engine::Vec3 playPos;
    float moveSpeed = 0;
    engine::Vec3 moveDir;
    engine::Vec3 destination{4.9f, 0, 0};
    float targetAngle = 0;
    float circleAngle = 0;
    float startAngl = 0;

protected:
    void start() override;
    void update() override;
};
