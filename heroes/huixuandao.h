#pragma once
// The iron giant's spinning blade: flies sideways at x velocity -speed, hits
// each monster within 0.9 once, and goes when it leaves the scene rectangle or
// is farther than `goLength` from where it was thrown.
#include "engine/Math.h"
#include "heroes/PierceBlade.h"

class huixuandao : public PierceBlade {
public:
    float goLength = 7.5f;
    engine::Vec3 startPos;

protected:
    void awake() override;
    void start() override;
    void update() override;
};
