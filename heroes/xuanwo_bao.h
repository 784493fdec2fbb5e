#pragma once
// The vortex's burst: on its first frame it shakes the camera, plays its sound
// and blasts every monster within 4 of the record's point (skill 41); it goes
// when its clip ends.
#include <memory>
#include <string>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SkeletonAnimation.h"

class EffectManager;
class SpawnManager;

class xuanwo_bao : public engine::Behaviour {
public:
    static inline const std::string aniType_show = "Sprite";
    std::shared_ptr<AttackEventArgs> args;
    engine::Ref<SpawnManager> spm;
    engine::Ref<EffectManager> effmg;
    engine::Ref<engine::SkeletonAnimation> anim;

    void Xuan_bao_eff(const std::shared_ptr<AttackEventArgs>& a);

protected:
    void start() override;
    void update() override;
};
