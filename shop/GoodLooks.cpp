/*
 * Maps a good's goodId to a name and an icon. Kinds 1-4 have fixed looks, while 5, 6, 15 and the
 * equipment kinds 7-11 use secId to choose the picture. For any other kind `out` is left
 * unchanged.
 */
#include "shop/GoodLooks.h"

#include <exception>

#include "core/CommonSet.h"
#include "core/PicsCoins.h"
#include "core/SingtonData.h"
#include "core/goodData.h"

namespace goodlooks {

bool lookOf(const goodData& gd, Look& out) {
    switch (gd.goodId) {
        case 1: out = {"金币", GameData::uiPos_coin_gold}; return true;
        case 2: out = {"钻石", GameData::uiPos_coin_zuan}; return true;
        case 3: out = {"技能石", GameData::uiPos_coin_skTone}; return true;
        case 4: out = {"水晶之痕", GameData::uiPos_coin_crystl}; return true;
        case 5: out = {"英雄勋章", CommonSet::getHerCard(gd.secId)}; return true;
        // Piece 17 borrows the picture of 12.
        case 6: out = {"友军碎片", CommonSet::getCdSpLogo(gd.secId == 17 ? 12 : gd.secId)}; return true;
        case 15: out = {CommonSet::getCaiName(gd.secId), CommonSet::getCaiLogo(gd.secId)}; return true;
        default: break;
    }
    if (gd.goodId >= 7 && gd.goodId <= 11) {
        // The icon is set before the lookup that may throw, so equipment without a readable name
        // still shows its picture.
        out.icon = CommonSet::getEquipLogo(gd.secId);
        try {
            out.name = SingtonData::getInstance()->getEquipData(gd.secId, 1);
        } catch (const std::exception&) {
            out.name = "装备";
        }
        return true;
    }
    return false;
}

}  // namespace goodlooks
