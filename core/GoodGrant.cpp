/*
 * Maps a good's kind number to a change of the save data. payDrop() tries its own kinds first and
 * hands the rest to payCommon(), whose result it passes on unchanged.
 */
#include "core/GoodGrant.h"

#include "core/CommonSet.h"
#include "core/SaveData.h"

// Uses the count argument and ignores gd.count. NoTarget is returned before anything has been
// changed.
GoodGrant::Paid GoodGrant::payCommon(SaveData& sv, const goodData& gd, int count) {
    switch (gd.goodId) {
        case 1: sv.setGold(count); break;
        case 2: sv.setZuan(count); break;
        case 3: sv.setSkup(count); break;
        case 4: sv.crystlNum += count; break;
        case 5: {
            SavedHeroMsg* h = sv.heroMsg(CommonSet::getHt(gd.secId));
            if (!h) return Paid::NoTarget;
            h->card_num += count;
            break;
        }
        case 6: {
            SavedCardMsg* c = sv.cardMsg(gd.secId == 17 ? 12 : gd.secId);
            if (!c) return Paid::NoTarget;
            c->setSpAdd(count);
            break;
        }
        default: return Paid::OtherKind;
    }
    return Paid::Granted;
}

GoodGrant::Paid GoodGrant::payDrop(SaveData& sv, const goodData& gd, int count) {
    switch (gd.goodId) {
        case 7: case 8: case 9: case 10: case 11: case 12:
            // All six kinds share this path: secId alone picks the entry, and count is added to
            // its stored number, so 2 and 3 give 5.
            CommonSet::setEquipSata(gd.secId, CommonSet::getEquipSata(gd.secId) + count);
            break;
        case 15:
            // One piece, whatever the count.
            CommonSet::setCaidSata(gd.secId, CommonSet::getCaidSata(gd.secId) + 1);
            break;
        case 16: sv.luckGold += count; break;
        default: return payCommon(sv, gd, count);
    }
    return Paid::Granted;
}
