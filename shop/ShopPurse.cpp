/*
 * On each update the purse compares the saved gold and diamonds with the amounts last drawn and
 * rewrites a label only when they differ.
 */
#include "shop/ShopPurse.h"

#include <string>

#include "core/SingtonData.h"
#include "engine/RefUi.h"

void ShopPurse::update() {
    const SaveData& sv = SingtonData::getInstance()->mysaveData;
    if (sv.getGold() != shownGold_) {
        shownGold_ = sv.getGold();
        engine::setLabel(gold, std::to_string(shownGold_));
    }
    if (sv.getZuan() != shownZuan_) {
        shownZuan_ = sv.getZuan();
        engine::setLabel(zuan, std::to_string(shownZuan_));
    }
}
