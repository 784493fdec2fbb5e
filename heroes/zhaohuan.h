#pragma once
// The summon portal: brings the hero found by tag onto the field in three timed
// steps (held at the portal at 0.6 s, online at 1.3 s, released at 1.6 s) and
// goes when its clip ends.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SkeletonAnimation.h"

class SpawnManager;
class UIManager;
class HeroBase;

class zhaohuan : public engine::Behaviour {
public:
    engine::Ref<SpawnManager> spm;
    engine::Ref<UIManager> ui_m;
    static inline const std::string aniType_show = "Sprite";
    engine::Ref<engine::Component> longGuComp;
    engine::Ref<engine::Component> antor;  // not used
    engine::Ref<engine::SkeletonAnimation> anim;
    std::string toUpHero;
    engine::Vec3 toUpPos;
    float timer = 0;  // not used
    bool ifSelet = false;
    int logoPos = 0;

    void heroShow();
    void heroUp();
    void dlCtrl();
    engine::Routine delayShow();
    engine::Routine delayOnline();
    engine::Routine delayCtrl();

protected:
    void start() override;
    void update() override;

private:
    HeroBase* arriving() const;
};
