/*
 * Draws a good's icon and count on a cell that has no caption. Kinds 7 to 11 take an equipment
 * icon and kind 15 one from getCaiLogo, both chosen by secId.
 */
#include "shop/qyGood.h"

#include <string>

#include "core/CommonSet.h"
#include "core/PicsCoins.h"
#include "engine/Image.h"
#include "engine/Text.h"

void qyGood::initByData(const goodData& gd) {
    std::string icon;
    switch (gd.goodId) {
        case 1:
            icon = GameData::uiPos_coin_gold;
            break;
        case 2:
            icon = GameData::uiPos_coin_zuan;
            break;
        case 3:
            icon = GameData::uiPos_coin_skTone;
            break;
        case 4:
            icon = GameData::uiPos_coin_crystl;
            break;
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
            icon = CommonSet::getEquipLogo(gd.secId);
            break;
        case 15:
            icon = CommonSet::getCaiLogo(gd.secId);
            break;
        default:
            // Leaving before the fields are copied keeps the earlier good's ids, count and picture
            // together.
            return;
    }
    goodId = gd.goodId;
    secId = gd.secId;
    count = gd.count;
    if (logo) logo->setSprite(icon);
    if (num) num->setText("X" + std::to_string(count));
}
