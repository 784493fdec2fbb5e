#pragma once
// Plays the clip "Sprite" once, then hides its object; reinit replays it.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SkeletonAnimation.h"

class UseOnceNew : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> anim;

    void reinit();

protected:
    void start() override;
    void update() override;

private:
    bool played_ = false;
};
