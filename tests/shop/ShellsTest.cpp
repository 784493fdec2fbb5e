// The treasure shells (pity counters, collecting, closing, the more-items
// video, the gold shell's keys and videos), the exchanges and the special offer.
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "apps/GameScenes.h"
#include "core/SingtonData.h"
#include "core/UiTools.h"
#include "shop/boxGoodBean.h"
#include "tests/support/CaseName.h"
#include "tests/shop/ShopFixture.h"

namespace {

// Everything a good can add to, summed.
struct Stock {
    long gold = 0, zuan = 0, stones = 0, crystals = 0, medals = 0, shards = 0, equip = 0, material = 0;
    // The comparison covers all eight totals, so a good paid into the wrong kind fails just as a
    // wrong amount does. Each field is a sum, though: two medals for one hero equal two medals for
    // another.
    bool operator==(const Stock&) const = default;

    // Copies the totals out of the save, so a snapshot taken before an action keeps its numbers
    // while the save changes underneath it.
    static Stock of(const SaveData& sv) {
        Stock s;
        s.gold = sv.getGold();
        s.zuan = sv.getZuan();
        s.stones = sv.getSkup();
        s.crystals = sv.crystlNum;
        // Medals are kept per hero and shards per card, so both are summed over the ids these
        // loops walk, 1 to 10 and 1 to 19. A hero or card beyond those ranges would go uncounted
        // until the bound is raised.
        for (int i = 1; i <= 10; ++i)
            s.medals += sv.heroMsg(static_cast<GameData::HeroType>(ShopMgr::heroOfIndex(i)))->card_num;
        for (int id = 1; id <= 19; ++id) s.shards += sv.cardMsg(id)->sp;
        for (int v : sv.lsEquip) s.equip += v;
        for (int v : sv.lsDropCai) s.material += v;
        return s;
    }
    // Applies a good to the totals the way a grant should change the save, using the kind and
    // count and ignoring secId. The default branch takes the equipment tiers: goodId 9 with count
    // 1 adds 1 to equip. Any other unlisted kind lands there too.
    void add(const goodData& g) {
        switch (g.goodId) {
            case 1: gold += g.count; break;
            case 2: zuan += g.count; break;
            case 3: stones += g.count; break;
            case 4: crystals += g.count; break;
            case 5: medals += g.count; break;
            case 6: shards += g.count; break;
            case 15: material += g.count; break;
            default: equip += g.count; break;
        }
    }
};

class Shells : public ShopTest {
protected:
    // The base set-up has to come first, because it creates the gomore object whose network time
    // openLobbyAt sets. The shop comes last, since it is opened from the lobby's menu.
    void SetUp() override {
        ShopTest::SetUp();
        openLobbyAt(morning());
        openShop();
    }
    SaveData& sv() { return sd->mysaveData; }
    // setZuan takes a change, not a total, so the difference is passed: with 40 held,
    // giveZuan(1000) adds 960.
    void giveZuan(int n) { sv().setZuan(n - sv().getZuan()); }
    // Stock after the opening's first `n` items are granted.
    Stock expected(const Stock& from, std::size_t n) {
        // Start from a snapshot taken after the price was paid, or the result is too high by that
        // price. Call this while the shell is still open, because collecting or closing ends the
        // opening it reads; n must not exceed the number of items in lsBox1.
        Stock s = from;
        for (std::size_t i = 0; i < n; ++i) s.add(shop()->lsBox1[i]);
        return s;
    }
    int shownCells() {
        int n = 0;
        for (auto& c : shop()->lsGoods) n += c->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

bool isPiece(const goodData& g, int tier) {
    // The sets list the equipment ids accepted for each tier. at() throws for a tier outside 7 to
    // 11, but it is reached only after the kind and count have matched. For tier 9, {9, 38, 1}
    // passes and {9, 38, 2} fails on its count.
    static const std::map<int, std::set<int>> ids{{7, {1, 2, 35, 52}}, {8, {3, 4, 36, 53}}, {9, {7, 8, 38, 55}},
                                                  {10, {11, 12, 40, 57}}, {11, {17, 18, 43, 60}}};
    return g.goodId == tier && g.count == 1 && ids.at(tier).contains(g.secId);
}

struct PityCase {
    const char* name;
    const char* button;
    int pityAt;  // from a new save
    // Openings between one pity item and the next. The first can come sooner: pink has pityAt 8
    // and every 9, so its pity openings are 8 and 17.
    int every;
    std::size_t items;
    // A pointer to member lets one test body read whichever save counter belongs to the shell,
    // through sv().*c.counter.
    int SaveData::*counter;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    bool (*isPity)(const goodData&);
};

class ShellPity : public Shells, public ::testing::WithParamInterface<PityCase> {};

TEST_P(ShellPity, FromANewSaveThePityItemOpensItsOpening) {
    const PityCase& c = GetParam();
    // Enough for the longest run: 18 blue openings at 300 come to 5400. The 100 keys likewise
    // cover the 11 gold openings, so none of them needs a video.
    giveZuan(100000);
    sv().boxYaoshi = 100;
    for (int n = 1; n <= c.pityAt + c.every; ++n) {
        SCOPED_TRACE(n);
        const int before = sv().*c.counter;
        tapUi(std::string("Canvas/shop/") + c.button);
        // The list holds the whole opening from the start, including the items that stay hidden
        // until the more-items video.
        ASSERT_EQ(shop()->lsBox1.size(), c.items);
        const bool pity = n == c.pityAt || n == c.pityAt + c.every;
        if (pity) {
            // The pity item has to be at index 0, which puts it among the items a player gets
            // without watching the video.
            EXPECT_TRUE(c.isPity(shop()->lsBox1[0])) << shop()->lsBox1[0].toString();
            EXPECT_EQ(sv().*c.counter, 0);
        } else {
            // An ordinary opening adds one. After the blue reset at opening 9 the counter climbs
            // to 8 over openings 10 to 17, and opening 18 sets it back to 0.
            EXPECT_EQ(sv().*c.counter, before + 1);
        }
        tapUi("Canvas/shop/panlShowBox/btnGetAll");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shells, ShellPity,
    ::testing::Values(PityCase{"blue", "btnBox300", 9, 9, 5, &SaveData::boxLanTm,
                               [](const goodData& g) { return g.goodId == 6 && g.count >= 1 && g.count <= 3; }},
                      PityCase{"pink", "btnBox500", 8, 9, 5, &SaveData::boxZuanTm,
                               [](const goodData& g) {
                                   return g.goodId == 5 && g.count >= 2 && g.count <= 4 && g.secId >= 1 &&
                                          g.secId <= 10;
                               }},
                      PityCase{"gold", "btnBox1", 5, 6, 7, &SaveData::boxShenTm,
                               [](const goodData& g) { return isPiece(g, 9); }}),
    CaseName());

TEST_F(Shells, CollectingGrantsTheShownItemsOnlyAndTheVideoRevealsTwoMore) {
    giveZuan(1000);
    tapUi("Canvas/shop/btnBox300");
    EXPECT_EQ(sv().getZuan(), 700);
    stepSeconds(1.5);
    EXPECT_EQ(shownCells(), 3);
    // Taken after the payment, so the base already has the 300 deducted. Three of the five items
    // are added; the other two are forfeited by collecting without the video.
    Stock want = expected(Stock::of(sv()), 3);
    tapUi("Canvas/shop/panlShowBox/btnGetAll");
    EXPECT_EQ(Stock::of(sv()), want);
    EXPECT_FALSE(shown(shop()->panlShowBox));

    tapUi("Canvas/shop/btnBox500");
    stepSeconds(1.5);
    ASSERT_TRUE(watchVideo("Canvas/shop/panlShowBox/btnMoreVedio"));
    stepSeconds(1.5);
    EXPECT_EQ(shownCells(), 5);
    // tapAsksVideo loads a video before it taps, so a false result means the button refused, not
    // that no video was ready.
    EXPECT_FALSE(tapAsksVideo("Canvas/shop/panlShowBox/btnMoreVedio")) << "once an opening";
    want = expected(Stock::of(sv()), 5);
    tapUi("Canvas/shop/panlShowBox/btnGetAll");
    EXPECT_EQ(Stock::of(sv()), want);
}

TEST_F(Shells, ClosingAPaidShellCollectsWhatItShows) {
    giveZuan(300);
    tapUi("Canvas/shop/btnBox300");
    stepSeconds(1.5);
    const Stock want = expected(Stock::of(sv()), 3);
    tapUi("Canvas/shop/panlShowBox/btnClose");
    EXPECT_EQ(Stock::of(sv()), want);
    EXPECT_TRUE(shop()->lsBox1.empty());
    // A more-items reward arriving after the close pays nothing more.
    engine().find("uiTools")->getComponent<UiTools>()->dobyReward(6);
    EXPECT_EQ(Stock::of(sv()), want);
}

TEST_F(Shells, LeavingTheLobbyWithAShellOpenCollectsWhatItShows) {
    giveZuan(500);
    tapUi("Canvas/shop/btnBox500");
    // Worked out before the lobby is left, because it reads the list of the shop that is about to
    // go. No time is stepped first: the opening counts as three items from the tap on.
    const Stock want = expected(Stock::of(sv()), 3);
    openLobby();  // the lobby is left and made again
    EXPECT_EQ(Stock::of(sv()), want);
    // restart writes the save itself, so this checks that the collected goods survive the trip
    // through the file.
    restart(morning());
    EXPECT_EQ(Stock::of(sd->mysaveData), want);
}

TEST_F(Shells, QuittingWithAShellOpenSavesWhatItShows) {
    giveZuan(300);
    tapUi("Canvas/shop/btnBox300");
    stepSeconds(0.5);
    const Stock want = expected(Stock::of(sv()), 3);
    // The player held exactly the price, so zero means that the payment was taken and that none of
    // the three items is diamonds.
    ASSERT_EQ(want.zuan, 0);
    engine().quit();
    stepFrames(1);
    ASSERT_TRUE(endGame(engine()));
    // The file is read next, so pending writes must have finished or the old content could be
    // compared.
    SingtonData::waitForWrites();
    const std::optional<std::string> file = dataFile(SingtonData::kSaveName);
    ASSERT_TRUE(file.has_value());
    // Parses the file instead of asking the live save, which proves the items reached the disk and
    // not just memory.
    EXPECT_EQ(Stock::of(SaveData::fromJson(*file)), want);
}

TEST_F(Shells, TooFewDiamondsOpenNothing) {
    // One diamond short of the price, the closest amount that must still be refused.
    giveZuan(299);
    const int counter = sv().boxLanTm;
    tapUi("Canvas/shop/btnBox300");
    EXPECT_EQ(sv().getZuan(), 299);
    // A refused opening must not move the player towards the pity item.
    EXPECT_EQ(sv().boxLanTm, counter);
    EXPECT_TRUE(shop()->lsBox1.empty());
    EXPECT_TRUE(shown(shop()->buzu_zuan));
}

TEST_F(Shells, TheGoldShellTakesAKeyOrADailyVideoSpacedThirtySeconds) {
    // Its day count compares device-clock stamps with the network day.
    const DateTime now = deviceNow();
    setNetTime(now);
    sv().timePaoLast = stamp(now);  // the idle gold's offline pop-up stays away
    sv().boxYaoshi = 1;
    sv().boxJlLeft = 0;
    // The shop has been open since SetUp, so it is closed and opened again to show the key and
    // video count just written to the save.
    closeShop();
    openShop();
    EXPECT_TRUE(shown(shop()->shenLock)) << "a key opens it even with no video left";
    tapUi("Canvas/shop/btnBox1");
    EXPECT_EQ(sv().boxYaoshi, 0);
    EXPECT_EQ(shop()->lsBox1.size(), 7u);
    EXPECT_EQ(sv().boxJlLeft, 0) << "a key uses no video opening";
    tapUi("Canvas/shop/panlShowBox/btnGetAll");

    // No key: the first video opening of a game day leaves 47.
    EXPECT_EQ(sv().boxJlLeft, 48) << "an earlier day's count is renewed";
    ASSERT_TRUE(watchVideo("Canvas/shop/btnBox1"));
    EXPECT_EQ(sv().boxJlLeft, 47);
    EXPECT_EQ(shop()->lsBox1.size(), 7u);
    tapUi("Canvas/shop/panlShowBox/btnGetAll");
    EXPECT_TRUE(shop()->ifadtmgo) << "spacing countdown";
    EXPECT_FALSE(tapAsksVideo("Canvas/shop/btnBox1"));
    // One second past the thirty-second spacing, after which the same button may ask for a video
    // again.
    stepSeconds(31);
    EXPECT_FALSE(shop()->ifadtmgo);
    ASSERT_TRUE(watchVideo("Canvas/shop/btnBox1"));
    EXPECT_EQ(sv().boxJlLeft, 46);
    tapUi("Canvas/shop/panlShowBox/btnGetAll");

    restart(now);
    EXPECT_EQ(sd->mysaveData.boxJlLeft, 46) << "the same game day";
    // date() drops the time of day, so this is 06:30 on the next date whatever hour the test runs
    // at: 14:20 on the 3rd gives 06:30 on the 4th.
    restart(now.date().addDays(1).addHours(6.5));
    EXPECT_EQ(sd->mysaveData.boxJlLeft, 48) << "a new game day";
}

TEST_F(Shells, EquipmentOfTiersSevenToElevenIsGranted) {
    for (int tier = 7; tier <= 11; ++tier) {
        SCOPED_TRACE(tier);
        const int id = ShopMgr::equipOfTier(tier);
        goodData g;
        g.setInsBox(tier, id, 2);
        // Checks that the id drawn belongs to its tier. It builds a separate good with count 1,
        // because isPiece would reject the count of 2 used for the grant.
        ASSERT_TRUE(isPiece(goodData{tier, id, 1}, tier));
        const int before = CommonSet::getEquipSata(id);
        EXPECT_TRUE(ShopMgr::getGood(g));
        EXPECT_EQ(CommonSet::getEquipSata(id), before + 2);
    }
    EXPECT_EQ(ShopMgr::equipOfTier(12), 0);
    const Stock before = Stock::of(sv());
    EXPECT_FALSE(ShopMgr::getGood(goodData{12, 1, 1})) << "an unknown kind grants nothing";
    EXPECT_FALSE(ShopMgr::getGood(goodData{7, 999, 1})) << "an unknown equipment id grants nothing";
    EXPECT_EQ(Stock::of(sv()), before);
}

struct ExchangeCase {
    const char* name;
    const char* button;
    int zuan, gold;
};

class Exchange : public Shells, public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(Exchange, DiamondsBuyGoldAndTooFewBuyNothing) {
    const ExchangeCase& c = GetParam();
    // Exactly one purchase's worth, so the first tap empties the diamonds and the second must be
    // refused.
    giveZuan(c.zuan);
    // A starting amount other than zero shows that the exchange adds to the gold instead of
    // replacing it: the k5 case ends at 1010.
    setGold(10);
    tapUi(std::string("Canvas/shop/") + c.button);
    EXPECT_EQ(sv().getZuan(), 0);
    EXPECT_EQ(sv().getGold(), 10 + c.gold);
    tapUi(std::string("Canvas/shop/") + c.button);
    EXPECT_EQ(sv().getGold(), 10 + c.gold);
    EXPECT_TRUE(shown(shop()->buzu_zuan));
    restart(morning());
    EXPECT_EQ(sd->mysaveData.getGold(), 10 + c.gold);
}

INSTANTIATE_TEST_SUITE_P(Shells, Exchange,
                         ::testing::Values(ExchangeCase{"k5", "btnBuyk5", 100, 1000},
                                           ExchangeCase{"w15", "btnBuyw15", 300, 3000},
                                           ExchangeCase{"w25", "btnBuyw25", 500, 5000}),
                         CaseName());

TEST_F(Shells, StarsAndFishSellForDiamonds) {
    giveZuan(0);
    sv().xingNum = 1;
    sv().ownFish = 2;
    closeShop();
    openShop();
    EXPECT_EQ(engine::labelText(shop()->fishNum), "2");
    tapUi("Canvas/shop/btnXing");
    tapUi("Canvas/shop/btnXing");
    EXPECT_EQ(sv().xingNum, 0);
    // One star was held and two taps were made, so the second paid nothing. The two fish then
    // bring 50 each, 20 + 100 = 120, and the third fish tap is the empty one.
    EXPECT_EQ(sv().getZuan(), 20);
    tapUi("Canvas/shop/btnFish");
    tapUi("Canvas/shop/btnFish");
    tapUi("Canvas/shop/btnFish");
    EXPECT_EQ(sv().ownFish, 0);
    EXPECT_EQ(sv().getZuan(), 120);
    EXPECT_EQ(engine::labelText(shop()->fishNum), "0");
}

TEST_F(Shells, FiveOfferVideosPayGoldDiamondsAndTheHeavySword) {
    using HT = GameData::HeroType;
    // One hero and two empty places. The unlocked hero is expected in both empty places later,
    // while the first stays as it was.
    sv().lsHandHeroCfg = {HT::Qishi, HT::Nobody, HT::Nobody};
    setGold(0);
    giveZuan(0);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(watchVideo("Canvas/shop/btnTejia"));
        EXPECT_EQ(sv().qyshop.numOpen, n);
        // The first four videos pay no gold and each starts a cooldown; the reward comes with the
        // fifth, which is why the totals are checked after the loop.
        if (n < 5) {
            EXPECT_EQ(sv().getGold(), 0);
            EXPECT_TRUE(shop()->ifLockGao);
            EXPECT_FALSE(tapAsksVideo("Canvas/shop/btnTejia")) << "cooling";
            stepSeconds(30.5);
            EXPECT_FALSE(sv().qyshop.ifTiming);
            EXPECT_EQ(engine::labelText(shop()->tejiaTex), std::to_string(n) + "/5");
        }
    }
    EXPECT_EQ(sv().getGold(), 5000);
    EXPECT_EQ(sv().getZuan(), 500);
    EXPECT_TRUE(sv().heroMsg(HT::Zhongjian)->unLock);
    EXPECT_EQ(sv().heroMsg(HT::Zhongjian)->hero_lv, 1);
    // The unlock list must name the hero once; a second entry would mean the unlock was applied
    // twice.
    EXPECT_EQ(std::count(sv().lsUnlockHero.begin(), sv().lsUnlockHero.end(), HT::Zhongjian), 1);
    EXPECT_EQ(sv().lsHandHeroCfg, (std::vector<HT>{HT::Qishi, HT::Zhongjian, HT::Zhongjian}));
    EXPECT_FALSE(tapAsksVideo("Canvas/shop/btnTejia")) << "the offer is over";
    restart(morning());
    EXPECT_EQ(sd->mysaveData.getGold(), 5000);
    EXPECT_TRUE(sd->mysaveData.heroMsg(HT::Zhongjian)->unLock);
    EXPECT_EQ(sd->mysaveData.qyshop.numOpen, 5);
    // After the reload the button's finished look, child 0 hidden and child 1 shown, has to be
    // rebuilt from the saved count of 5.
    EXPECT_FALSE(object("Canvas/shop/btnTejia")->transform()->getChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(object("Canvas/shop/btnTejia")->transform()->getChild(1)->gameObject()->activeSelf());
}

}  // namespace
