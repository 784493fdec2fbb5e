#pragma once
// The standalone bat: flies to its end point beside the crystal and attacks
// there on its own timer.
#include "combat/MoverFighter.h"

class BianfuCtrl : public MoverFighter {
public:
    BianfuCtrl();
    // A step of 0.02 toward a point.
    void MovePoints(engine::Vec3 point);
    void zhentui() {}

protected:
    void update() override;
};
