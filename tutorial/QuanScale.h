#pragma once
// The highlight ring of a tutorial step: pulses between scale 0.95 and 1.05 at
// 0.15 a second, on the real clock while the battle is paused.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "tutorial/RealClock.h"

namespace engine {
class RectTransform;
}

class QuanScale : public engine::Behaviour {
public:
    engine::RectTransform* rt = nullptr;
    engine::Vec3 stScal{1, 1, 1};
    engine::Vec3 nowScal{1, 1, 1};
    float scSped = 0.15f;
    RealClock realClock;
    // Take no part in the pulse.
    float dis = 0;
    float dir = 0;
    float timDelt = 0;

protected:
    void start() override;
    void update() override;
};

// Scaled frame time, or the real clock's difference while the time scale is 0.
float teachFrameTime(engine::Behaviour& b, RealClock& clock);
