#pragma once
// One hero skill event as the wave director's skill hub hands it to a kind's
// main skills.
#include <memory>

#include "core/AttackEventArgs.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

struct SkillCall {
    engine::GameObject* sender;
    const std::shared_ptr<AttackEventArgs>& e;
    engine::Vec3 P;  // where the skill lands
    bool right;      // it faces right
    int lv;
    int sk;
};
