/*
 * Copies a good's ids, count and prices into the cell, then draws its name, icon and count; the
 * fields change even when nothing is drawn.
 */
#include "shop/boxGoodBean.h"

#include <string>

#include "engine/RefUi.h"
#include "shop/GoodLooks.h"

void boxGoodBean::initByData(const goodData& gd) {
    dayGoodId = gd.goodId;
    count = gd.count;
    detailId = gd.secId;
    priceZuan = gd.priceZuan;
    priceGold = gd.priceGold;
    goodlooks::Look look;
    if (!goodlooks::lookOf(gd, look)) return;
    engine::setLabel(ming, look.name);
    engine::setPicture(logo, look.icon);
    engine::setLabel(num, "X" + std::to_string(gd.count));
}
