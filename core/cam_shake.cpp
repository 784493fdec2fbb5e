/*
 * Shakes the picture by shifting the camera's viewport rectangle, not the camera itself. shake and
 * shake_xiao switch the effect on with a strong or a weak level, and update moves the rectangle
 * until the countdown ends.
 */
#include "core/cam_shake.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Random.h"

void cam_shake::awake() {
    selfCamera = getComponent<engine::Camera>();
    changeRect = {0, 0, 1, 1};
}

void cam_shake::resetTimers() {
    fps = shakeFps;
    shakeTime = setShakeTime;
    // Starting above zero shortens the wait for the first jolt.
    frameTime = 0.03f;
    shakeDelta = 0.005f;
}

void cam_shake::start() {
    ii = 0;
    resetTimers();
}

void cam_shake::shake() {
    ++ii;
    isshakeCamera = true;
    shakeLevel = 6;
    setShakeTime = 0.4f;
}

void cam_shake::shake_xiao() {
    ++ii;
    isshakeCamera = true;
    shakeLevel = 3;
    setShakeTime = 0.2f;
}

void cam_shake::update() {
    if (!isshakeCamera || shakeTime <= 0) return;
    const float dt = float(engine().time().deltaTime());
    if (dt <= 0) return;  // paused: the shake waits for the resume
    shakeTime -= dt;
    engine::Camera* cam = selfCamera.get();
    if (shakeTime <= 0) {
        // Back to the full viewport: the far edges never moved.
        changeRect = {0, 0, 1, 1};
        if (cam) cam->setRect(changeRect);
        isshakeCamera = false;
        resetTimers();
        return;
    }
    frameTime += dt;
    // Jolts follow shakeFps rather than the frame rate, with at most one per update.
    if (frameTime > 1.0f / fps) {
        frameTime = 0;
        // Moving the lower-left corner keeps the upper-right one in place.
        const float right = changeRect.x + changeRect.width;
        const float top = changeRect.y + changeRect.height;
        // With level 6 and a random value of 0.5, x becomes 0.005 * (3 - 1) = 0.01 and the width
        // shrinks from 1 to 0.99.
        changeRect.x = shakeDelta * (shakeLevel * engine().random().value() - 1);
        changeRect.y = shakeDelta * (shakeLevel * engine().random().value() - 1);
        changeRect.width = right - changeRect.x;
        changeRect.height = top - changeRect.y;
        if (cam) cam->setRect(changeRect);
    }
}
