#pragma once
// The vortex's suction: plays its clip once; 0.5 s in it pulls every monster
// within 6 of the record's point, and when the clip ends it starts the burst.
#include <memory>
#include <string>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SkeletonAnimation.h"

class EffectManager;
class SpawnManager;

class xuanwo_shou : public engine::Behaviour {
public:
    static inline const std::string aniType_show = "Sprite";
    std::shared_ptr<AttackEventArgs> args;
    engine::Ref<SpawnManager> spm;
    engine::Ref<EffectManager> effmg;
    engine::Ref<engine::SkeletonAnimation> anim;
    float timer = 0;

    void shouEff();
    void creatXuan_bao(const std::shared_ptr<AttackEventArgs>& a);

protected:
    void start() override;
    void update() override;

private:
    bool over_ = false;
};
