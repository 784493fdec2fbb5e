#pragma once
// Base of the curved shots steered to a point: their speed, side turn and heading,
// and one step of steering. Each kind sets its own speeds and ends its own flight.
#include "engine/Behaviour.h"
#include "engine/Math.h"

class SteeredShot : public engine::Behaviour {
public:
    float moveSpeed = 0;
    engine::Vec3 moveDir;
    engine::Vec3 destination;
    float targetAngle = 0;
    float circleAngle = 0;
    float startAngl = 0;

protected:
    // Turns towards `destination` and moves on by the current speed.
    void steerStep(float dt);
};
