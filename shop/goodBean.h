#pragma once
// One daily-good cell of the shop: draws its good, buys it for gold or
// diamonds, or asks for video 3 when it is a video good.
#include "core/goodData.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class ShopMgr;

class goodBean : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;

    goodData gdt;
    int dayGoodId = 0;
    int detailId = 0;
    int count = 0;
    bool ifbuy = false;
    bool ifVedio = false;
    int ii = 0;
    int priceZuan = 0;
    int priceGold = 0;

    ObjRef ming, logo, num, showVedio, showGold, showZuan, showBuy, btnBuy;
    engine::Ref<ShopMgr> shop;

    void initByDtDay2(const goodData& gd);
    void clBtnDay2();
    void clBuy();
    void getReward();
    void clLogo();
    static bool getGood(const goodData& gd);

private:
    void markBought();
    void drawButton();
};
