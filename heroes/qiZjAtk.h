#pragma once
// Angled blade of the heavy slash: turned to its direction at start, flies at
// 6.6 units/s along it, hits each monster within reach once and goes when it
// leaves the scene rectangle. Its `speed` is not used.
#include "engine/Math.h"
#include "heroes/PierceBlade.h"

class qiZjAtk : public PierceBlade {
public:
    engine::Vec2 _dir{1, 0};
    float xuanzh = 0;

protected:
    void start() override;
    void update() override;
};
