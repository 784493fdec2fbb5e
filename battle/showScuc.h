/*
 * On start the component fetches the skeletal animation from its own object and plays the clip
 * named in aniType_show a single time at the set speed.
 */
#pragma once
// The victory banner: plays its skeletal animation once.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SkeletonAnimation;
}

class showScuc : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> longGuComp;
    engine::Ref<engine::Component> antor;
    engine::Ref<engine::SkeletonAnimation> anim;
    std::string aniType_show = "newAnimation";
    float speed = 0.9f;
    int endType = 0;

protected:
    void start() override;
};
