/*
 * Draws one daily good and carries out its purchase. A click goes through clBtnDay2, which either
 * buys at once through clBuy or asks for a video, whose reward is paid by getReward. Both ways of
 * paying end in markBought, which records the purchase in the cell and in the save and then
 * redraws.
 */
#include "shop/goodBean.h"

#include <string>

#include "core/PicsButtons.h"
#include "core/SingtonData.h"
#include "engine/RefUi.h"
#include "shop/GoodLooks.h"
#include "shop/ShopClock.h"
#include "shop/ShopMgr.h"

namespace {

// Kinds 7 to 11 cost gold and the rest diamonds; the drawn price and the charge both depend on
// this one test.
bool goldPriced(int kind) { return kind >= 7 && kind <= 11; }

}  // namespace

void goodBean::initByDtDay2(const goodData& gd) {
    gdt = gd;
    dayGoodId = gd.goodId;
    detailId = gd.secId;
    count = gd.count;
    ifbuy = gd.ifBuy;
    ifVedio = gd.ifVedio;
    ii = gd.ii;
    priceZuan = gd.priceZuan;
    priceGold = gd.priceGold;

    goodlooks::Look look;
    const bool drawn = goodlooks::lookOf(gd, look);
    if (drawn) {
        // These two kinds get a shorter name here than the one from lookOf.
        if (gd.goodId == 5) look.name = "勋章";
        else if (gd.goodId == 6) look.name = "碎片";
        engine::setLabel(ming, look.name);
        engine::setPicture(logo, look.icon);
        engine::setLabel(num, "X" + std::to_string(count));
    }
    engine::setShown(ming, drawn);
    engine::setShown(logo, drawn);
    engine::setShown(num, drawn);
    engine::setLabel(showGold, std::to_string(priceGold));
    engine::setLabel(showZuan, std::to_string(priceZuan));
    // At most one price is visible, and a bought good or a video good shows neither.
    engine::setShown(showGold, !ifbuy && !ifVedio && goldPriced(dayGoodId));
    engine::setShown(showZuan, !ifbuy && !ifVedio && !goldPriced(dayGoodId));
    drawButton();
}

void goodBean::drawButton() {
    engine::setShown(showBuy, ifbuy);
    engine::setShown(showVedio, !ifbuy && ifVedio);
    if (ifbuy) {
        engine::setShown(showGold, false);
        engine::setShown(showZuan, false);
    }
    engine::setPicture(btnBuy, ifbuy ? GameData::btnPos_hui : GameData::btnPos_lan);
}

void goodBean::clBtnDay2() {
    ShopMgr* s = shop.get();
    if (s) s->playSoundOf(26);
    engine::DateTime start;
    if (!shopclock::dayStart(start)) {
        // The goods belong to a game day, which is not known yet.
        if (s) s->showTip(shopclock::kNoNetTime);
        return;
    }
    // dayGoodId 0 means that no good has been set in the cell.
    if (ifbuy || dayGoodId == 0) return;
    if (!ifVedio) {
        clBuy();
        return;
    }
    if (!shopclock::videoReady() || !s) return;
    // The shop must know which cell asked before the video is requested.
    s->goodBeanVedio = this;
    shopclock::askVideo(3);
}

void goodBean::clBuy() {
    ShopMgr* s = shop.get();
    SaveData& sv = SingtonData::getInstance()->mysaveData;
    if (ifbuy) return;
    const bool gold = goldPriced(dayGoodId);
    const int price = gold ? priceGold : priceZuan;
    // A balance equal to the price is enough; otherwise showBuzu gets 1 for gold or 2 for
    // diamonds, and nothing is charged.
    if ((gold ? sv.getGold() : sv.getZuan()) < price) {
        if (s) s->showBuzu(gold ? 1 : 2);
        return;
    }
    if (s) s->playSoundOf(70);
    // The setters are given the change, not the new balance, hence the minus sign.
    if (gold) sv.setGold(-price);
    else sv.setZuan(-price);
    getGood(gdt);
    markBought();
}

void goodBean::getReward() {
    if (ifbuy) return;  // paid once
    if (ShopMgr* s = shop.get()) s->playSoundOf(70);
    getGood(gdt);
    markBought();
}

void goodBean::markBought() {
    SingtonData* sd = SingtonData::getInstance();
    ifbuy = true;
    // The cell's own copy must be marked too, because the redraw below takes ifbuy from it.
    gdt.ifBuy = true;
    auto& goods = sd->mysaveData.lsDayGoods;
    // ii is the good's index in the saved day list; an index outside the list is skipped.
    if (ii >= 0 && static_cast<std::size_t>(ii) < goods.size()) goods[static_cast<std::size_t>(ii)].ifBuy = true;
    sd->upJobFishData(2);
    sd->SaveMyData();
    initByDtDay2(gdt);
}

void goodBean::clLogo() {
    if (ShopMgr* s = shop.get()) s->playSoundOf(43);
}

bool goodBean::getGood(const goodData& gd) { return ShopMgr::getGood(gd); }
