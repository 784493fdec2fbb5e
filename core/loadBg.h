#pragma once
// The loading scene's cover animation: plays the cover clip, then the title
// flicker, and begins the load on the loading screen of `cavs`.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class SkeletonAnimation;
class Behaviour;
}

class loadBg : public engine::Behaviour {
public:
    std::string aniType_show = "封面特效";
    std::string aniType_show2 = "标题闪烁";
    engine::Ref<engine::SkeletonAnimation> longGuComp;
    engine::Ref<engine::Behaviour> antor;
    engine::Ref<engine::SkeletonAnimation> anim;
    float speed = 1;
    int endType = 0;
    float timer = 0;
    engine::Ref<engine::GameObject> cavs;
    bool ifshow = false;

protected:
    void start() override;
    void update() override;
};
