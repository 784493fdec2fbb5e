#pragma once
// Reusable hit spark driven by a state number: 4 plays, 28 waits for the clip's
// end and parks the object, 31 is idle.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SkeletonAnimation.h"

class Eff_bj_1 : public engine::Behaviour {
public:
    bool isActive = false;
    int _state = 31;
    engine::Ref<engine::SkeletonAnimation> anim;

protected:
    void start() override;
    void update() override;
};
