// A player's round in the shop with taps only: catches a fish, buys a daily
// good, opens a blue shell, sells the fish, and finds it all after a restart.
#include <string>

#include "core/SingtonData.h"
#include "shop/FishRun.h"
#include "tests/shop/ShopFixture.h"

namespace {

class Player : public ShopTest {};

TEST_F(Player, BuysDailyGoodsOpensShellsAndSellsFishThenRestarts) {
    SaveData& sv = sd->mysaveData;
    sv.fishOnNum = 1;
    sv.timeFish = stamp(morning());
    sv.setZuan(2000 - sv.getZuan());
    openLobbyAt(morning());

    tapUi("Canvas/fishPond/fishes/fish" + std::to_string(pond()->lsFish.at(0)->id));
    tapUi("Canvas/uiFishGet/btnOk");
    ASSERT_EQ(sd->mysaveData.ownFish, 1);

    openShop();
    const goodData slot4 = sv.lsDayGoods.at(3);
    const bool gold = slot4.goodId >= 7;
    if (gold) setGold(slot4.priceGold);
    tapUi("Canvas/shop/good4/btnBuy");
    ASSERT_TRUE(sv.lsDayGoods[3].ifBuy);
    const int afterGood = sv.getZuan();
    EXPECT_EQ(afterGood, gold ? 2000 : 2000 - slot4.priceZuan);

    tapUi("Canvas/shop/btnBox300");
    stepSeconds(1.5);
    tapUi("Canvas/shop/panlShowBox/btnGetAll");
    EXPECT_EQ(sv.getZuan(), afterGood - 300);
    EXPECT_EQ(sv.boxLanTm, 1);

    tapUi("Canvas/shop/btnFish");
    EXPECT_EQ(sv.getZuan(), afterGood - 250);
    closeShop();

    restart(morning().addMinutes(3));
    const SaveData& back = sd->mysaveData;
    EXPECT_EQ(back.ownFish, 0);
    EXPECT_EQ(back.fishOnNum, 0);
    EXPECT_EQ(back.getZuan(), afterGood - 250);
    EXPECT_EQ(back.boxLanTm, 1);
    EXPECT_TRUE(back.lsDayGoods.at(3).ifBuy);
    EXPECT_EQ(back.lsDayGoods.at(3).goodId, slot4.goodId);
}

}  // namespace
