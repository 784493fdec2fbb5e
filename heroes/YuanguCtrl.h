#pragma once
// The lancer: a thrust at its locked monster, a flurry of up to five stabs
// (passive 1), meteor stabs falling on the listed monsters (passive 2) and the
// dragon stab of its main skill, which drops it beside the leftmost monster.
#include <string>

#include "heroes/MeleeLoop.h"

class YuanguCtrl : public MeleeLoop {
public:
    static inline const std::string aniType_bd_sk1 = "乱刺";
    static inline const std::string aniType_bd_sk2 = "流星刺施法";
    static inline const std::string aniType_skill_1 = "龙刺_上升";
    static inline const std::string aniType_skill_2 = "龙刺_落下";

    bool luancing = false;
    float lcTimer = 0;
    int lcNum = 0;
    // Where the dragon stab took off: its landing point when no monster is listed.
    engine::Vec3 takeOff;

    YuanguCtrl();
    void castAttack();
    void castBd_2(int num) { castFalls(num, 20, 3); }

protected:
    State mainStartState() const override { return State::Skill_1; }
    void mainSkillStep() override;
    bool kindState() override;
    void attackHit() override;

private:
    engine::Vec3 landingPoint() const;
};
