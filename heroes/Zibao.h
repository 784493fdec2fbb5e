#pragma once
// The barbarian soldier's blast: plays its clip once, then shakes the camera
// and hurts every monster within 3 of the record's point, and goes.
#include <memory>
#include <string>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SkeletonAnimation.h"

class SpawnManager;
class EffectManager;

class Zibao : public engine::Behaviour {
public:
    std::shared_ptr<AttackEventArgs> args;
    engine::Ref<SpawnManager> spm;
    engine::Ref<EffectManager> effmg;
    static inline const std::string aniType_show = "Sprite";
    engine::Ref<engine::Component> longGuComp;
    engine::Ref<engine::Component> antor;  // not used
    engine::Ref<engine::SkeletonAnimation> anim;

protected:
    void start() override;
    void update() override;

private:
    bool blown_ = false;
};
