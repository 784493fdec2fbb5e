/*
 * Turns one reward record into a caption, picture and count on a strip cell, and separately marks
 * the cell's place in the claim order. ZhiyMgr::setBeanByLs calls initByDt and then setUI whenever
 * it redraws the strip.
 */
#include "shop/ZhiBean.h"

#include <string>

#include "core/ColumnsShop.h"
#include "core/CommonSet.h"
#include "core/PicsCoins.h"
#include "core/PicsForge.h"
#include "core/SingtonData.h"
#include "engine/Image.h"
#include "engine/Text.h"

void ZhiBean::initByDt(const goodData& gd) {
    gdId = gd.goodId;
    detailId = gd.secId;
    count = gd.count;
    std::string caption, icon;
    switch (gdId) {
        case 1:
            caption = "金币";
            icon = GameData::uiPos_coin_gold;
            break;
        case 2:
            caption = "钻石";
            icon = GameData::uiPos_coin_zuan;
            break;
        case 3:
            caption = "技能石";
            icon = GameData::uiPos_coin_skTone;
            break;
        case 4:
            caption = "水晶之痕";
            icon = GameData::uiPos_coin_crystl;
            break;
        case 5:
            caption = "英雄勋章";
            icon = CommonSet::getHerCard(detailId);
            break;
        case 6:
            caption = "卡牌碎片";
            icon = CommonSet::getCdSpLogo(detailId);
            break;
        // Here detailId selects both the caption and the picture; for kinds 5 and 6 it selects
        // only the picture.
        case 7:
        case 8:
            caption = SingtonData::getInstance()->getEquipData(detailId, GameData::zd_eq_name);
            icon = CommonSet::getEquipLogo(detailId);
            break;
        default:
            return;
    }
    if (ming) ming->setText(caption);
    if (logo) logo->setSprite(icon);
    if (num) num->setText("X" + std::to_string(count));
}

// The tick shows for type 1 only and the posZhiYes background for type 2 only, so type 3 has
// neither.
void ZhiBean::setUI(int type) {
    if (bg) bg->setSprite(type == 2 ? GameData::posZhiYes : GameData::posZhiNot);
    if (gou) gou->setActive(type == 1);
}
