#pragma once
// Straight arrow of the archer soldier: flies along its facing, not turned,
// and hits the first monster within reach.
#include <memory>

#include "combat/StraightShot.h"
#include "core/AttackEventArgs.h"

class dan_gong : public StraightShot {
public:
    // Sets the four inputs at once.
    void initSet(float speedNow, float dirX, float dirY, std::shared_ptr<AttackEventArgs> record);

protected:
    void start() override;
};
