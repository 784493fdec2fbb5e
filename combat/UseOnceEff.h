#pragma once
// Plays the clip "Sprite" once, then removes its object.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SkeletonAnimation.h"

class UseOnceEff : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> anim;

protected:
    void start() override;
    void update() override;

private:
    bool played_ = false;
};
