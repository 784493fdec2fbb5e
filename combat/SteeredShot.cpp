/*
 * Runs one ShotKit steering step, which updates moveDir and targetAngle.
 */
#include "combat/SteeredShot.h"

#include "combat/ShotKit.h"

void SteeredShot::steerStep(float dt) {
    ShotKit::steer(transform(), destination, circleAngle, moveSpeed, dt, moveDir, targetAngle);
}
