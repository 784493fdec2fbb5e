/*
 * Works out from the saved card record how many units a card lacks and what a build costs, and
 * lifts the saved gold to that cost. A card without a record counts as none held, at level 0.
 */
#include "tutorial/RecruitTopUp.h"

#include "core/CommonSet.h"
#include "core/SingtonData.h"

namespace recruitTopUp {

int fillToTen(SingtonData& s, int id) {
    const SavedCardMsg* c = s.sCardObj(id);
    const int held = c ? c->yesBuid + c->nowBuid : 0;
    // 7 built and 2 queued leave 1; 10 or more give 0, never a negative count.
    return held <= 9 ? 10 - held : 0;
}

int buildCost(SingtonData& s, int id, int count) {
    const SavedCardMsg* c = s.sCardObj(id);
    return count * CommonSet::carBuidGold(id, c ? c->lv : 0);
}

void coverBuild(SingtonData& s, int id, int count) {
    const int cost = buildCost(s, id, count);
    if (s.mysaveData.getGold() < cost) s.mysaveData.setGold(cost, 2);
}

}  // namespace recruitTopUp
