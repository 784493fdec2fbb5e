#pragma once
// The sky dragon's tornado: flies sideways at x velocity -speed while its clip
// plays once at 0.9, hitting each monster within 0.8 once; it goes when the
// clip ends.
#include <string>

#include "engine/Ref.h"
#include "engine/SkeletonAnimation.h"
#include "heroes/PierceBlade.h"

class longjuan : public PierceBlade {
public:
    static inline const std::string aniType_show = "Sprite";
    engine::Ref<engine::SkeletonAnimation> anim;

protected:
    void start() override;
    void update() override;
};
