#pragma once
// Shakes the camera's viewport for a moment: shake() strong, shake_xiao() light.
// On the camera tagged "MainCamera". Runs on scaled time.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
}

class cam_shake : public engine::Behaviour {
public:
    int ii = 0;
    bool isshakeCamera = false;
    float shakeLevel = 6;
    float setShakeTime = 0.4f;
    float shakeFps = 45;
    float fps = 45;
    float shakeTime = 0;
    float frameTime = 0;
    float shakeDelta = 0.005f;
    engine::Ref<engine::Camera> selfCamera;
    engine::Rect changeRect{0, 0, 1, 1};

    void shake();
    void shake_xiao();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void resetTimers();
};
