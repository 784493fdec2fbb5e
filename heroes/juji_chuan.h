#pragma once
// The sniper's piercing shot: flies straight through the monsters, hurting each
// within 0.9 once, until it leaves the scene.
#include "engine/Math.h"
#include "heroes/PierceBlade.h"

namespace engine {
class SkeletonAnimation;
}

class juji_chuan : public PierceBlade {
public:
    engine::Vec2 _dir;
    float xuanzh = 0;
    engine::Ref<engine::SkeletonAnimation> anim;

    void MoveByVector2d(float sped, engine::Vec2 dir);

protected:
    void start() override;
    void update() override;
};
