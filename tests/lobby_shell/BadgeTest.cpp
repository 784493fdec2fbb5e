// Badges: slot, skill and level flags per hero, the hero and challenge menu
// badges and the periodic re-check.
#include <vector>

#include "core/HeroData.h"
#include "core/SavedHeroMsg.h"
#include "tests/lobby_shell/LobbyFixture.h"
#include "tests/support/CaseName.h"

namespace {

using HT = GameData::HeroType;

// Checks the badge flags that HondMgr works out from the save and the dots it switches on to
// match. Tests change gold, stones, shards, stock or worn pieces, call the matching update for one
// hero, then read the flags through flags() and the game objects through hd. SetUp opens the lobby
// and then empties those resources, so a test begins with nothing to spend or put on. The hero and
// challenge menu badges are checked without an update call, by letting a little over a second
// pass.
class BadgeTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        openLobby();
        hd = badges();
        // Nothing to do for anyone: no gold, stones, shards or stock.
        setGold(0);
        setStones(0);
        // Stock is held per piece, piece p at index p - 1, so 68 entries reach the highest piece
        // used in the rows below.
        sd->mysaveData.lsEquip.assign(68, 0);
        for (HT h : HondMgr::heroOrder()) sd->mysaveData.heroMsg(h)->card_num = 0;
    }

    // flags() gives the computed badge state and saved() the stored progress. Both return
    // references, so tests write straight into the live data.
    HeroData::HeroMsg& flags(HT h) { return sd->dataObj(h)->heroMsg; }
    SavedHeroMsg& saved(HT h) { return *sd->mysaveData.heroMsg(h); }

    HondMgr* hd = nullptr;
};

struct SlotCase {
    HT hero;
    int piece;
    // At most one is true in a row; all false means the piece does not fit the hero.
    bool weapon, armour, accessory;
};

class SlotBadgeTest : public BadgeTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotBadgeTest, EmptySlotWithAFittingPieceInStock) {
    const SlotCase c = GetParam();
    SavedHeroMsg& m = saved(c.hero);
    // An id of 0 means an empty slot. With all three empty, only the piece in stock decides which
    // dot appears.
    m.jian_id = m.kai_id = m.jie_id = 0;
    sd->mysaveData.lsEquip[static_cast<std::size_t>(c.piece - 1)] = 1;
    hd->setLanHd(static_cast<int>(c.hero));
    EXPECT_EQ(flags(c.hero).ifWqHd, c.weapon);
    EXPECT_EQ(flags(c.hero).ifFjHd, c.armour);
    EXPECT_EQ(flags(c.hero).ifSpHd, c.accessory);
    EXPECT_EQ(flags(c.hero).ifEquip, c.weapon || c.armour || c.accessory);
    EXPECT_EQ(hd->herWqHd->activeSelf(), c.weapon);
    EXPECT_EQ(hd->herFjHd->activeSelf(), c.armour);
    EXPECT_EQ(hd->herSpHd->activeSelf(), c.accessory);
}

// Weapons depend on the hero: piece 3 suits Qishi but not Fashi, and 34 suits Tianlong but not
// Qishi. Pieces 34, 35, 51 and 52 sit where the kind changes, from weapon to armour and from
// armour to accessory.
INSTANTIATE_TEST_SUITE_P(
    Stock, SlotBadgeTest,
    ::testing::Values(SlotCase{HT::Fashi, 4, true, false, false}, SlotCase{HT::Fashi, 3, false, false, false},
                      SlotCase{HT::Qishi, 3, true, false, false}, SlotCase{HT::Qishi, 34, false, false, false},
                      SlotCase{HT::Tianlong, 34, true, false, false}, SlotCase{HT::Cike, 1, false, false, false},
                      SlotCase{HT::Jujishou, 33, true, false, false}, SlotCase{HT::Qishi, 35, false, true, false},
                      SlotCase{HT::Fashi, 51, false, true, false}, SlotCase{HT::Qishi, 52, false, false, true},
                      SlotCase{HT::Dilong, 68, false, false, true}),
    CaseName{});

TEST_F(BadgeTest, AWornPieceClearsItsSlotDot) {
    // Stock remains for the weapon slot, so it is the worn piece alone that keeps the dot away.
    sd->mysaveData.lsEquip[0] = 2;
    saved(HT::Qishi).jian_id = 1;
    hd->upLanEqStat(static_cast<int>(HT::Qishi));
    EXPECT_FALSE(flags(HT::Qishi).ifWqHd);
    EXPECT_FALSE(flags(HT::Qishi).ifEquip);
}

// Levels 29, 59 and 179 look only at shards: at 59 a million gold gives no dot but 10 shards do.
// Levels 1 and 60 look only at gold, where 499 is too little and 500 is enough.
TEST_F(BadgeTest, LevelDotUsesShardsAtStarLevelsAndGoldOtherwise) {
    SavedHeroMsg& m = saved(HT::Qishi);
    ASSERT_TRUE(m.unLock);
    HeroData::HeroMsg& f = flags(HT::Qishi);
    struct Case {
        int lv, gold, cards;
        bool dot;
    };
    const Case cases[] = {
        {59, 1000000, 0, false}, {59, 0, 10, true}, {60, 1000000, 0, true}, {60, 499, 0, false},
        {60, 500, 0, true},      {29, 0, 9, false}, {179, 0, 10, true},     {1, 500, 0, true},
    };
    for (const Case& c : cases) {
        m.hero_lv = c.lv;
        m.card_num = c.cards;
        setGold(c.gold);
        // Fixes both prices for each row, so the limits tested are 500 gold and 10 shards whatever
        // the hero's level.
        f.upGold = 500;
        f.upCard = 10;
        hd->setUpHd(static_cast<int>(HT::Qishi));
        EXPECT_EQ(f.ifLkUp, c.dot) << "level " << c.lv << " gold " << c.gold << " cards " << c.cards;
        EXPECT_EQ(hd->herUpLkHd->activeSelf(), c.dot);
    }
}

TEST_F(BadgeTest, LockedHeroesFollowTheirShardsExceptSniperMageAndHeavySword) {
    for (HT h : HondMgr::heroOrder()) {
        if (h == HT::Qishi) continue;
        SavedHeroMsg& m = saved(h);
        m.unLock = false;
        m.card_num = 50;
        // With a need of 50, exactly 50 shards light the dot and 49 do not, except for the three
        // heroes that never get one.
        flags(h).getCard = 50;
        hd->upHerUpStat(static_cast<int>(h));
        const bool never = h == HT::Jujishou || h == HT::Fashi || h == HT::Zhongjian;
        EXPECT_EQ(flags(h).ifLkUp, !never) << static_cast<int>(h);
        m.card_num = 49;
        hd->upHerUpStat(static_cast<int>(h));
        EXPECT_FALSE(flags(h).ifLkUp);
    }
    // The obtainable mark of a locked hero shows, and hides once unlocked.
    const std::size_t mage = 3;
    // The loop left the mage locked with 49 shards and no dot, yet the mark shows: it follows the
    // lock, not the shards.
    EXPECT_TRUE(hd->lsHeroGet[mage]->activeSelf());
    saved(HT::Fashi).unLock = true;
    hd->upHerUpStat(static_cast<int>(HT::Fashi));
    EXPECT_FALSE(hd->lsHeroGet[mage]->activeSelf());
}

// With 10 stones a third skill at level 1 gives a dot, but at level 2 it does not. The first two
// skills also need canBd1 or canBd2: the two rows with 20 stones differ only in canBd1. At level 7
// throughout, even 100 stones give nothing.
TEST_F(BadgeTest, SkillDotNeedsTenStonesAndAnAffordableSkillBelowSeven) {
    SavedHeroMsg& m = saved(HT::Qishi);
    struct Case {
        int stones, sk1, sk2, sk3;
        bool bd1, bd2, dot;
    };
    const Case cases[] = {
        {9, 0, 0, 0, true, true, false},   {10, 7, 7, 1, false, false, true}, {10, 7, 7, 2, false, false, false},
        {20, 2, 7, 7, true, false, true},  {20, 2, 7, 7, false, false, false}, {30, 7, 3, 7, false, true, true},
        {100, 7, 7, 7, true, true, false},
    };
    for (const Case& c : cases) {
        setStones(c.stones);
        m.skill_1_lv = c.sk1;
        m.skill_2_lv = c.sk2;
        m.skill_3_lv = c.sk3;
        m.canBd1 = c.bd1;
        m.canBd2 = c.bd2;
        hd->upLanSkStat(static_cast<int>(HT::Qishi));
        EXPECT_EQ(flags(HT::Qishi).ifSkUp, c.dot) << c.stones << " " << c.sk1 << c.sk2 << c.sk3;
    }
}

TEST_F(BadgeTest, MenuBadgeTypesOutsideOneToTenChangeNothing) {
    // Listed in type order, so type t is entry t - 1.
    std::vector<engine::Ref<engine::GameObject>*> all{&hd->btnHerTan,  &hd->btnZhuzTan, &hd->btnQifuTan,
                                                      &hd->btnKapTan,  &hd->btnShopTan, &hd->btnJobsTan,
                                                      &hd->btnQianTan, &hd->btnBujiTan, &hd->btnChengTan,
                                                      &hd->btnTiaoTan};
    for (int type = 1; type <= 10; ++type) {
        hd->setBtnTan(type, true);
        EXPECT_TRUE((*all[static_cast<std::size_t>(type - 1)])->activeSelf()) << type;
        hd->setBtnTan(type, false);
        EXPECT_FALSE((*all[static_cast<std::size_t>(type - 1)])->activeSelf()) << type;
    }
    // All badges are off by now, so a type that wrongly reached one would show.
    for (int type : {0, 11, -1}) {
        hd->setBtnTan(type, true);
        for (auto* b : all) EXPECT_FALSE((*b)->activeSelf()) << type;
    }
}

TEST_F(BadgeTest, HeroBadgeFollowsTheStockWithinASecond) {
    for (HT h : HondMgr::heroOrder()) {
        saved(h).unLock = h == HT::Qishi;
        saved(h).hero_lv = 1;
    }
    // Long enough for the periodic check to run once and settle the badge before stock is added.
    stepSeconds(1.1);
    ASSERT_FALSE(hd->btnHerTan->activeSelf());
    EXPECT_FALSE(hd->ifBtnHerTan);
    sd->mysaveData.lsEquip[52 - 1] = 1;  // an accessory for the empty slot
    stepSeconds(1.1);
    EXPECT_TRUE(hd->btnHerTan->activeSelf());
    EXPECT_TRUE(hd->ifBtnHerTan);
}

TEST_F(BadgeTest, ChallengeBadgeShowsWhileAChallengeCanBePlayed) {
    SaveData& sv = sd->mysaveData;
    struct Case {
        int s1, s2, s3, s4;
        bool shown;
    };
    // States 1 and 3 light the badge while 0, 2 and 4 do not, and one challenge in such a state is
    // enough.
    for (const Case& c : {Case{0, 0, 0, 0, false}, Case{2, 2, 2, 2, false}, Case{0, 0, 0, 1, true},
                          Case{2, 3, 2, 0, true}, Case{4, 0, 0, 0, false}}) {
        sv.stateTz1 = c.s1;
        sv.stateTz2 = c.s2;
        sv.stateTz3 = c.s3;
        sv.stateTz4 = c.s4;
        stepSeconds(1.1);
        EXPECT_EQ(hd->btnTiaoTan->activeSelf(), c.shown) << c.s1 << c.s2 << c.s3 << c.s4;
    }
}

TEST_F(BadgeTest, HeroListDotsFollowTheSummaryFlag) {
    sd->mysaveData.lsEquip[35 - 1] = 1;  // armour: every hero without armour gets a dot
    for (HT h : HondMgr::heroOrder()) saved(h).kai_id = 0;
    // Already wears armour, so the piece in stock gives this hero no equipment flag.
    saved(HT::Dilong).kai_id = 36;
    hd->upAllHerLogo();
    for (std::size_t i = 0; i < HondMgr::heroOrder().size(); ++i) {
        const HT h = HondMgr::heroOrder()[i];
        EXPECT_EQ(hd->lsHeroHd[i]->activeSelf(), flags(h).ifAllEnd) << static_cast<int>(h);
    }
    // Guards against an empty success: the loop would also pass if no dot and no flag were set.
    EXPECT_TRUE(hd->lsHeroHd[0]->activeSelf());
    EXPECT_FALSE(flags(HT::Dilong).ifEquip);
}

}  // namespace
