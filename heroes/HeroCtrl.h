#pragma once
// The iron giant: a blow that hurts up to three monsters in front, iron balls
// falling on the listed monsters (passive 1), the iron-will stance that arms
// the low-life heal (passive 2) and the spinning blade of its main skill.
#include <string>

#include "heroes/MeleeLoop.h"

class HeroCtrl : public MeleeLoop {
public:
    static inline const std::string aniType_bd_sk1 = "挥刀";
    static inline const std::string aniType_bd_sk2 = "钢铁意志";
    static inline const std::string aniType_skill_2 = "回旋刀";

    HeroCtrl();
    void castBd_1(int num) { castFalls(num, 10, 2); }

protected:
    State passive1State() const override { return State::BD_sk1_before; }
    void mainHit() override;
    bool kindState() override;
    void attackHit() override;
};
