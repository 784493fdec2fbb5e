#pragma once
// Straight shot of the little dragon, made by the wave director: fixed speed,
// hits the first monster within reach.
#include "combat/StraightShot.h"

class dan_xl : public StraightShot {
protected:
    void start() override;
};
