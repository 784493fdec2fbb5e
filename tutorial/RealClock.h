#pragma once
// A real-time frame clock that keeps running while the time scale is 0: each
// frame reads the real time since start; the first reading is only recorded,
// later ones give the difference to the previous one when it is positive (else
// the previous difference is used again).
struct RealClock {
    float _timeAtLastFrame = 0;
    float _timeAtCurrentFrame = 0;
    float _deltaTime = 0;

    // The frame's difference for the real time `now`.
    float tick(float now) {
        _timeAtCurrentFrame = now;
        if (_timeAtLastFrame == 0) {
            _timeAtLastFrame = now;
        } else if (_timeAtCurrentFrame > _timeAtLastFrame) {
            _deltaTime = _timeAtCurrentFrame - _timeAtLastFrame;
            _timeAtLastFrame = _timeAtCurrentFrame;
        }
        return _deltaTime;
    }
};
