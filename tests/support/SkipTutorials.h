#pragma once
// Saves past the tutorials, for tests that are not about them.
#include "core/SaveData.h"

// A save past the first battle's lessons and its first-defeat tip.
inline void skipBattleLessons(SaveData& sv) {
    sv.ifTchNe1 = sv.ifTchNe2 = false;
    sv.ifTeach10 = false;
    sv.ifHaveFail = true;
}

// A save past every tutorial chain, with the first round cleared once (as after a lost first try).
inline void skipTutorials(SaveData& sv) {
    for (bool* f : {&sv.ifTchNe1, &sv.ifTchNe2, &sv.ifTchNe3, &sv.ifTchNe4, &sv.ifTchNe5, &sv.ifTchNe6,
                    &sv.ifTchNe7, &sv.ifTchNe8, &sv.ifTeach3, &sv.ifTeach7, &sv.ifTeach8, &sv.ifTeach9,
                    &sv.ifTeach10, &sv.ifTeach11, &sv.ifTeach12, &sv.ifTchPao, &sv.ifTeachBatl,
                    &sv.ifTeachCfgHero, &sv.ifTeachCard1, &sv.ifTchCfgHer3})
        *f = false;
    sv.ifHaveFail = true;
    sv.unlock_sc1_lv1 = 1;
    sv.LaseRoundNum = 1;
}
