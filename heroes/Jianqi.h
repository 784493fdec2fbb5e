#pragma once
// Horizontal blade (the knight's sword wave, the heavy sword's small waves, the
// earth dragon's mini dragons): flies at x velocity -speed, hits each monster
// within reach once and goes when it leaves the widened play area.
#include "heroes/PierceBlade.h"

class Jianqi : public PierceBlade {
protected:
    void update() override;
};
