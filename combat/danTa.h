#pragma once
// Straight arrow or bolt of the arrow and crossbow towers: hits the first
// monster within reach, whichever it is.
#include "combat/StraightShot.h"

class danTa : public StraightShot {
protected:
    void start() override;
};
