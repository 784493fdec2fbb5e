// The shop's daily goods: rolled from their three tables at each 06:00 of the
// network time, bought for diamonds or gold, or for a video, and kept in the save.
#include <set>
#include <string>

#include "core/PicsButtons.h"
#include "core/SingtonData.h"
#include "engine/Text.h"
#include "shop/goodBean.h"
#include "tests/shop/ShopFixture.h"

namespace {

// Checks the daily goods from the roll to the purchase and the stored save. The three predicates
// describe what each table may produce; they judge both direct rolls and the six goods the shop
// keeps, through expectRolled. The tests set the network time, open the lobby and shop, tap by
// object path and then read the save data. A restart loads the save anew, so after one the tests
// go back through sd and not through an earlier reference.
bool inTableA(const goodData& g) {
    // Table A holds video goods only, so a gold price rules a good out. The diamond price is still
    // filled in, although a video good does not charge it.
    if (!g.ifVedio || g.priceGold != 0) return false;
    // Count and price go together for medals: 10 at 100, 11 at 200 and 12 at 300. A mix such as 10
    // at 300 is rejected.
    if (g.goodId == 5)
        return g.secId >= 1 && g.secId <= 8 &&
               ((g.count == 10 && g.priceZuan == 100) || (g.count == 11 && g.priceZuan == 200) ||
                (g.count == 12 && g.priceZuan == 300));
    return g.goodId == 6 && g.secId >= 1 && g.secId <= 18 && g.count == 10 && g.priceZuan == 300;
}

// Table B is table A plus one material, good 15. That id is decided first because inTableA would
// reject it.
bool inTableB(const goodData& g) {
    if (g.goodId == 15) return g.ifVedio && g.secId >= 1 && g.secId <= 14 && g.count == 1 && g.priceZuan == 200;
    return inTableA(g);
}

// Table C holds the goods that are paid for, so a video good fails at once.
bool inTableC(const goodData& g) {
    if (g.ifVedio) return false;
    const int z = g.priceZuan;
    switch (g.goodId) {
        case 3: return (g.count == 2 && z == 100) || (g.count == 5 && z == 200);
        case 4: return (g.count == 5 && z == 100) || (g.count == 10 && z == 200);
        // Medals reach hero index 10 here, while table A stops at 8.
        case 5: return g.secId >= 1 && g.secId <= 10 && ((g.count == 2 && z == 100) || (g.count == 5 && z == 200));
        case 6: return g.secId >= 1 && g.secId <= 18 && g.count == 5 && (z == 100 || z == 200);
        case 7: {
            // Equipment comes from just these four ids, one piece at a time for 1000 gold.
            const std::set<int> tier7{1, 2, 35, 52};
            return tier7.contains(g.secId) && g.count == 1 && g.priceGold == 1000;
        }
        default: return false;
    }
}

// Slot 0 comes from table A, slots 1 and 2 from B, and slots 3 to 5 from C. A wrong size ends only
// this helper, not the calling test, because ASSERT returns from the function it stands in.
void expectRolled(const std::vector<goodData>& goods) {
    ASSERT_EQ(goods.size(), 6u);
    EXPECT_TRUE(inTableA(goods[0])) << goods[0].toString();
    for (std::size_t i : {1u, 2u}) EXPECT_TRUE(inTableB(goods[i])) << i << " " << goods[i].toString();
    for (std::size_t i : {3u, 4u, 5u}) EXPECT_TRUE(inTableC(goods[i])) << i << " " << goods[i].toString();
    for (std::size_t i = 0; i < 6; ++i) {
        // Each good stores its own slot number, which must match its place in the list.
        EXPECT_EQ(goods[i].ii, static_cast<int>(i));
        EXPECT_FALSE(goods[i].ifBuy);
    }
}

class DayGoods : public ShopTest {
protected:
    bool badge() { return badges()->btnShopTan->activeSelf(); }
};

TEST_F(DayGoods, EveryTableOutcomeComesUpAndNothingElse) {
    openLobbyAt(morning());
    std::set<std::string> a, b, c;
    // Draws are random, so the number is large enough to make a missing outcome very unlikely. The
    // predicates catch wrong goods, and the sets catch outcomes that never come up.
    for (int i = 0; i < 2000; ++i) {
        const goodData ga = ShopMgr::rollTableA(), gb = ShopMgr::rollTableB(), gc = ShopMgr::rollTableC();
        ASSERT_TRUE(inTableA(ga)) << ga.toString();
        ASSERT_TRUE(inTableB(gb)) << gb.toString();
        ASSERT_TRUE(inTableC(gc)) << gc.toString();
        a.insert(std::to_string(ga.goodId) + "/" + std::to_string(ga.count));
        b.insert(std::to_string(gb.goodId) + "/" + std::to_string(gb.count));
        // The price belongs in this key because good 6 always has count 5 and differs only in
        // costing 100 or 200. Without it the set would stop at eight.
        c.insert(std::to_string(gc.goodId) + "/" + std::to_string(gc.count) + "/" + std::to_string(gc.priceZuan));
    }
    EXPECT_EQ(a.size(), 4u);  // medals 10, 11, 12, shards
    EXPECT_EQ(b.size(), 5u);  // and one material
    EXPECT_EQ(c.size(), 9u);  // nine outcomes
}

TEST_F(DayGoods, RollAtSixAndKeepUntilTheNextSix) {
    openLobbyAt(morning());
    SaveData& sv = sd->mysaveData;
    expectRolled(sv.lsDayGoods);
    EXPECT_EQ(sv.timeShopDay, stamp(morning()));
    EXPECT_TRUE(badge()) << "the lobby's start renewed the goods";
    openShop();
    EXPECT_FALSE(badge()) << "the next redraw clears the badge";
    // A copy, not a reference, so it still holds the first goods after the list is rolled again.
    const auto first = sv.lsDayGoods;
    // The cells show them.
    for (int i = 0; i < 6; ++i) {
        goodBean* cell = object("Canvas/shop/good" + std::to_string(i + 1))->getComponent<goodBean>();
        EXPECT_EQ(cell->gdt, first[static_cast<std::size_t>(i)]);
        EXPECT_EQ(engine::labelText(cell->num), "X" + std::to_string(first[static_cast<std::size_t>(i)].count));
        // Slots 0 to 2 come from tables A and B, which hold video goods only, and slots 3 to 5
        // from C, which holds none.
        EXPECT_EQ(shown(cell->showVedio), i < 3);
    }

    closeShop();
    // One second before six the new date has begun, but the game day has not, so goods, stamp and
    // badge stay as they were.
    setNetTime(DateTime(2030, 6, 19, 5, 59, 59));
    openShop();
    EXPECT_EQ(sv.lsDayGoods, first) << "still the same game day";
    EXPECT_FALSE(badge());

    closeShop();
    const DateTime six(2030, 6, 19, 6, 0, 0);
    setNetTime(six);
    openShop();
    expectRolled(sv.lsDayGoods);
    EXPECT_EQ(sv.timeShopDay, stamp(six));
    EXPECT_TRUE(badge());
    const auto second = sv.lsDayGoods;

    // An hour later it is still the same game day, so the goods must come from the save and not
    // from a new roll.
    restart(six.addHours(1));
    EXPECT_EQ(sd->mysaveData.lsDayGoods, second);
    EXPECT_EQ(sd->mysaveData.timeShopDay, stamp(six));
}

TEST_F(DayGoods, BeforeTheFirstNetworkTimeNothingIsRolledOrSold) {
    openLobby();  // no network time
    openShop();
    SaveData& sv = sd->mysaveData;
    EXPECT_TRUE(sv.lsDayGoods.empty()) << "no day is formed from the minimum date";
    const int zuan = sv.getZuan();
    // The slot has no good behind it yet, so the tap must only show the message and leave the
    // diamonds alone.
    tapUi("Canvas/shop/good4/btnBuy");
    EXPECT_EQ(sv.getZuan(), zuan);
    EXPECT_TRUE(shown(shop()->tips));
    EXPECT_EQ(engine::labelText(shop()->tips), shopclock::kNoNetTime);
    // The gold shell's video openings wait for it too.
    EXPECT_EQ(engine::labelText(shop()->txtOpen1), shopclock::kNoNetTime);

    // Once the time is known, reopening the shop is enough to roll the first goods.
    setNetTime(morning());
    closeShop();
    openShop();
    expectRolled(sv.lsDayGoods);
}

TEST_F(DayGoods, PricedGoodsChargeOnceAndNeverMoreThanHeld) {
    SaveData& sv = sd->mysaveData;
    sv.lsDayGoods.clear();
    const auto add = [&](int kind, int sec, int count, int zuan, int gold, bool video) {
        goodData gd;
        gd.setInsDaysAd(kind, sec, count, zuan, gold, video);
        // The size before the push is the index the good is about to get, which keeps the slot
        // numbers right.
        gd.ii = static_cast<int>(sv.lsDayGoods.size());
        sv.lsDayGoods.push_back(gd);
    };
    add(5, 3, 10, 100, 0, true);    // video: 10 medals of hero index 3
    add(15, 4, 1, 200, 0, true);    // video: material 4
    add(6, 17, 10, 300, 0, true);   // video: shards of card 17 go to card 12
    add(3, 0, 5, 200, 0, false);    // 5 stones for 200 diamonds
    add(7, 35, 1, 0, 1000, false);  // equipment 35 for 1000 gold
    add(4, 0, 10, 200, 0, false);   // 10 crystals for 200 diamonds
    // Stamped with the current game day so that opening the lobby keeps these hand-made goods. An
    // older stamp would have them rolled anew.
    sv.timeShopDay = stamp(morning());
    // setZuan adds its argument to the balance, so passing the difference leaves exactly 250.
    sv.setZuan(250 - sv.getZuan());
    setGold(999);
    openLobbyAt(morning());
    openShop();

    const int stones = sv.getSkup();
    tapUi("Canvas/shop/good4/btnBuy");
    // 250 - 200 = 50, which is also too little for the crystals at 200 further down.
    EXPECT_EQ(sv.getZuan(), 50);
    EXPECT_EQ(sv.getSkup(), stones + 5);
    EXPECT_TRUE(sv.lsDayGoods[3].ifBuy);
    EXPECT_TRUE(shown(object("Canvas/shop/good4")->getComponent<goodBean>()->showBuy));
    tapUi("Canvas/shop/good4/btnBuy");
    EXPECT_EQ(sv.getZuan(), 50) << "bought goods are not sold twice";
    EXPECT_EQ(sv.getSkup(), stones + 5);

    const int crystals = sv.crystlNum;
    tapUi("Canvas/shop/good6/btnBuy");
    EXPECT_EQ(sv.getZuan(), 50) << "too few diamonds";
    EXPECT_EQ(sv.crystlNum, crystals);
    EXPECT_FALSE(sv.lsDayGoods[5].ifBuy);
    EXPECT_TRUE(shown(shop()->buzu_zuan));

    const int equip = CommonSet::getEquipSata(35);
    tapUi("Canvas/shop/good5/btnBuy");
    // 999 is one short of the price of 1000. With 1500 the same tap goes through and leaves 500.
    EXPECT_EQ(sv.getGold(), 999) << "too little gold";
    EXPECT_TRUE(shown(shop()->buzu_gold));
    setGold(1500);
    tapUi("Canvas/shop/good5/btnBuy");
    EXPECT_EQ(sv.getGold(), 500);
    EXPECT_EQ(CommonSet::getEquipSata(35), equip + 1);

    // Video goods: granted when the video pays.
    const int medals = sv.heroMsg(GameData::HeroType::Dilong)->card_num;
    ASSERT_TRUE(watchVideo("Canvas/shop/good1/btnBuy"));
    EXPECT_EQ(sv.heroMsg(GameData::HeroType::Dilong)->card_num, medals + 10);
    EXPECT_TRUE(sv.lsDayGoods[0].ifBuy);
    EXPECT_EQ(sv.getZuan(), 50) << "a video good's price is never charged";
    EXPECT_FALSE(tapAsksVideo("Canvas/shop/good1/btnBuy")) << "bought: no second video";
    const int shards12 = sv.cardMsg(12)->sp;
    ASSERT_TRUE(watchVideo("Canvas/shop/good3/btnBuy"));
    EXPECT_EQ(sv.cardMsg(12)->sp, shards12 + 10);
    const int material = CommonSet::getCaidSata(4);
    ASSERT_TRUE(watchVideo("Canvas/shop/good2/btnBuy"));
    EXPECT_EQ(CommonSet::getCaidSata(4), material + 1);
    // Slots 4, 5, 1, 3 and 2 were bought. The refused taps and the repeated ones must not count.
    EXPECT_EQ(sd->getJobDt(2)->fishNum, 5) << "five goods advance daily task 2";

    restart(morning().addHours(2));
    const SaveData& back = sd->mysaveData;
    for (int i : {0, 1, 2, 3, 4}) EXPECT_TRUE(back.lsDayGoods[static_cast<std::size_t>(i)].ifBuy) << i;
    EXPECT_FALSE(back.lsDayGoods[5].ifBuy);
    EXPECT_EQ(back.getZuan(), 50);
    EXPECT_EQ(back.getGold(), 500);
    EXPECT_EQ(CommonSet::getEquipSata(35), equip + 1);
}

TEST_F(DayGoods, TheRefreshVideoRerollsAndCoolsDownThirtySeconds) {
    openLobbyAt(morning());
    openShop();
    SaveData& sv = sd->mysaveData;
    // Marked as bought so that expectRolled, which wants every slot unbought, proves the goods
    // were replaced.
    sv.lsDayGoods[0].ifBuy = true;
    const std::string day = sv.timeShopDay;
    ASSERT_TRUE(watchVideo("Canvas/shop/btnFresh"));
    expectRolled(sv.lsDayGoods);
    EXPECT_EQ(sv.timeShopDay, day) << "the day stamp stays";
    EXPECT_TRUE(sv.qyFresh.ifTiming);
    EXPECT_EQ(sv.qyFresh.timeStr, stamp(morning()));
    EXPECT_EQ(engine::pictureOf(object("Canvas/shop/btnFresh")), GameData::btnPos_hui);
    EXPECT_TRUE(engine::isShown(engine::Ref<engine::GameObject>(object("Canvas/shop/btnFresh/tmObjAd"))));
    EXPECT_FALSE(tapAsksVideo("Canvas/shop/btnFresh")) << "cooling: no video";
    // 28.5 s and then 30.5 s in total bracket the 30 s cooldown from both sides.
    stepSeconds(28.5);
    EXPECT_TRUE(sv.qyFresh.ifTiming);
    EXPECT_FALSE(tapAsksVideo("Canvas/shop/btnFresh"));
    stepSeconds(2);
    EXPECT_FALSE(sv.qyFresh.ifTiming);
    EXPECT_EQ(engine::pictureOf(object("Canvas/shop/btnFresh")), GameData::btnPos_lan);
    ASSERT_TRUE(watchVideo("Canvas/shop/btnFresh"));

    // Reopening 20 s after the start shows the 10 s left.
    const DateTime started = morning().addSeconds(40);
    // The second video left the cooldown running, so only its start time is moved here. After 20
    // of 30 seconds the label must read 10.
    setNetTime(started);
    sv.qyFresh.timeStr = stamp(started);
    restart(started.addSeconds(20));
    EXPECT_EQ(engine::labelText(engine::Ref<engine::GameObject>(object("Canvas/shop/btnFresh/tmObjAd/miaoAd"))), "10");
    EXPECT_FALSE(tapAsksVideo("Canvas/shop/btnFresh"));
    stepSeconds(10.2);
    EXPECT_FALSE(sd->mysaveData.qyFresh.ifTiming);

    // The clock moving backwards still counts as elapsed.
    sd->mysaveData.qyFresh.ifTiming = true;
    // The clock now stands 40 s before the stored start, more than the whole cooldown, and the
    // button must not stay locked.
    sd->mysaveData.qyFresh.timeStr = stamp(started);
    restart(started.addSeconds(-40));
    EXPECT_FALSE(sd->mysaveData.qyFresh.ifTiming);

    // After a daily reset the cooldown is 30 s again.
    ASSERT_TRUE(sd->upDataByDay1(DateTime(2030, 6, 19, 7, 0, 0)));
    EXPECT_EQ(sd->mysaveData.qyFresh.cd, 30);
}

}  // namespace
