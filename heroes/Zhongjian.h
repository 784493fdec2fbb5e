#pragma once
// The heavy sword: a blow that also sends a sword wave while charges last, the
// rallying cry (passive 1: attack for every hero and, from level 4, charges),
// the heavy slash (passive 2) and the holy shield of its main skill.
#include <string>

#include "heroes/MeleeLoop.h"

class Zhongjian : public MeleeLoop {
public:
    static inline const std::string aniType_bd_sk1 = "振奋人心";
    static inline const std::string aniType_bd_sk2 = "重斩";
    static inline const std::string aniType_skill_2 = "圣盾";

    Zhongjian();
    // One charge spent on a sword wave ahead of the hero.
    void castJianqi();

protected:
    void mainHit() override;
    bool kindState() override;
    void attackHit() override;
};
