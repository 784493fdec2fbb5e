#pragma once
// Base of the curved homing shots: the steering state and the chase that each
// kind runs with its own speed, turn and reach. The kind delivers the hit.
#include "combat/SteeredShot.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class HomingShot : public SteeredShot {
public:
    engine::Ref<engine::GameObject> targetObj;

protected:
    struct Chase {
        float accel;         // speed gained a second
        float turn;          // side turn gained a second
        float reach;         // distance that counts as a hit
        bool endOffScene;    // also ends when the target is off the scene
    };

    // Sets the start speed and side turn and aims at the target; a shot without
    // a target is destroyed.
    void startChase(float speed, float circle);
    // Steers at the target; returns it once within reach (the caller hits it
    // and ends the shot), nullptr otherwise. Ends the shot when the target is
    // gone.
    engine::GameObject* chase(const Chase& c);
};
