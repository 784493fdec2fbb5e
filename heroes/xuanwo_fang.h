#pragma once
// The earth dragon's vortex, first link: placed by the dragon with its record,
// it starts the suction at its own point with the record moved there, and goes.
#include <memory>
#include <string>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SkeletonAnimation.h"

class EffectManager;

class xuanwo_fang : public engine::Behaviour {
public:
    std::shared_ptr<AttackEventArgs> args;
    engine::Ref<EffectManager> effmg;
    engine::Ref<engine::SkeletonAnimation> anim;
    static inline const std::string aniType_show = "Sprite";  // not played
    float speed = 1;                                          // not read

    void creatXuan_shou(const std::shared_ptr<AttackEventArgs>& a);

protected:
    void start() override;
};
