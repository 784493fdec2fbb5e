#pragma once
// Base of the blades that pass through monsters: each monster within
// `touchDis` is hit once. The kind moves the blade and says when it is gone.
#include <memory>

#include "combat/HitOnce.h"
#include "core/AttackEventArgs.h"

class PierceBlade : public HitOnce {
public:
    std::shared_ptr<AttackEventArgs> args;

protected:
    // Hits every monster within reach that this blade has not hit yet.
    void hitNewGuai();
};
