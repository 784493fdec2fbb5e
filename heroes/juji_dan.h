#pragma once
// The sniper's bullet: flies straight and hits the first listed monster within
// 0.8; it vanishes 5 beyond the scene on the left, top and bottom, 1 on the right.
#include "combat/StraightShot.h"

namespace engine {
class SkeletonAnimation;
}

class juji_dan : public StraightShot {
public:
    engine::Ref<engine::SkeletonAnimation> anim;

    // Plays a sniper shot's clip and turns it to its flight; returns the angle.
    static float dress(engine::Behaviour& b, engine::Ref<engine::SkeletonAnimation>& anim, engine::Vec2 dir);

protected:
    void start() override;
    void update() override;
};
