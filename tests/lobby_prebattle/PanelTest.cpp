// Opening the pre-battle panel: difficulty covers, hero slots and summon
// circles, card-mode hands, the card slots and the start button.
#include <gtest/gtest.h>

#include "core/CommonSet.h"
#include "core/PicsButtons.h"
#include "engine/Time.h"
#include "tests/lobby_prebattle/PrebattleFixture.h"
#include "tests/support/CaseName.h"

namespace {

using HT = GameData::HeroType;

// Drives the WarConfig panel from outside: a test that opens it first writes progress, heroes or
// cards into the shared SingtonData, calls open(), then presses the panel's own handlers and
// checks the widgets and the state left behind. open() stores the chosen level in sd and runs
// comBtnRd(), so whatever the opening reads must be in the save beforehand. Rows of LockCase,
// HandCase and LineUpCase feed the parameterised suites, and the other tests use the same fixture
// directly. Where a battle should start, a frame is stepped before the active scene is read.
struct LockCase {
    const char* name;
    int scene, round;
    bool passCom;
    int lv1, hardEntry, hellEntry;
    bool nanLocked, diyuLocked;
};

class DifficultyLocks : public PrebattleTest, public ::testing::WithParamInterface<LockCase> {};

// Writes one row into the progress fields of its chapter, opens the level and compares the two
// covers. ChapterTwoLateLevel, for example, puts 1 into entry 29 of chapter two's hard list and 0
// into entry 29 of its hell list, so level 30 opens hard and keeps hell covered.
TEST_P(DifficultyLocks, FollowTheChapterProgress) {
    const LockCase& c = GetParam();
    SaveData& sv = sd->mysaveData;
    // Scenes other than 1 fall through to the chapter two fields, so rows must use scene 1 or 2.
    const bool ch1 = c.scene == 1;
    (ch1 ? sv.ifPassCom_1 : sv.ifPassCom_2) = c.passCom;
    (ch1 ? sv.unlock_sc1_lv1 : sv.unlock_sc2_lv1) = c.lv1;
    std::vector<int>& hard = ch1 ? sv.unlock_sc1_lv2 : sv.unlock_sc2_lv2;
    std::vector<int>& hell = ch1 ? sv.unlock_sc1_lv3 : sv.unlock_sc2_lv3;
    // Level n lives at index n - 1. A list shorter than the round would be written past its end,
    // so the test stops here first; the row for level 35 needs 35 entries.
    ASSERT_GE(static_cast<int>(hard.size()), c.round);
    hard[static_cast<std::size_t>(c.round - 1)] = c.hardEntry;
    hell[static_cast<std::size_t>(c.round - 1)] = c.hellEntry;
    open(c.scene, c.round, Mod::basic, false);
    EXPECT_EQ(engine::isShown(wc->lockNan), c.nanLocked);
    EXPECT_EQ(engine::isShown(wc->lockDiyu), c.diyuLocked);
}

// The first row has 2 in both lists and is still locked, because the chapter is neither passed nor
// has any normal progress. A passed chapter opens hard even with a 0 entry, while hell still needs
// a non-zero entry of its own.
INSTANTIATE_TEST_SUITE_P(
    Chapters, DifficultyLocks,
    ::testing::Values(LockCase{"NothingClearedLocksBoth", 1, 3, false, 0, 2, 2, true, true},
                      LockCase{"HardListClosed", 1, 3, false, 5, 0, 0, true, true},
                      LockCase{"HardOpenHellClosed", 1, 3, false, 5, 1, 0, false, true},
                      LockCase{"BothOpen", 1, 3, false, 5, 2, 1, false, false},
                      LockCase{"PassedChapterOpensHard", 1, 3, true, 0, 0, 0, false, true},
                      LockCase{"PassedChapterHellByList", 1, 3, true, 0, 0, 1, false, false},
                      LockCase{"ChapterTwoLateLevel", 2, 30, false, 3, 1, 0, false, true},
                      LockCase{"ChapterTwoLastLevel", 2, 35, false, 3, 2, 2, false, false}),
    [](const auto& tp) { return std::string(tp.param.name); });

// Challenge levels take their covers from degreeTz2 instead of the chapter lists: 0 covers both, 1
// opens hard, 2 and above open hell too. One panel is reopened for all four degrees, so covers
// left by an earlier opening must be taken away by a later one.
TEST_F(PrebattleTest, ChallengeDifficultyFollowsTheStoredDegree) {
    struct Case {
        int degree;
        bool nan, diyu;
    };
    for (const Case& c : {Case{0, true, true}, Case{1, false, true}, Case{2, false, false}, Case{3, false, false}}) {
        sd->mysaveData.degreeTz2 = c.degree;
        open(9, 2, Mod::basic, true);
        EXPECT_EQ(engine::isShown(wc->lockNan), c.nan) << "degree " << c.degree;
        EXPECT_EQ(engine::isShown(wc->lockDiyu), c.diyu) << "degree " << c.degree;
    }
}

TEST_F(PrebattleTest, OpeningShowsThePanelAndResetsToNormal) {
    unlockHeroes({HT::Qishi}, {HT::Qishi, HT::Nobody, HT::Nobody});
    open(1, 3, Mod::basic, true);
    EXPECT_EQ(panel->transform()->localPosition(), (engine::Vec3{0, 0, 0}));
    // Moves away from normal first; otherwise the check after reopening would pass even if opening
    // reset nothing.
    wc->clDegNan();
    EXPECT_EQ(sd->degree, GameData::EasyLv::hard);
    EXPECT_TRUE(engine::isShown(wc->btnNans));
    wc->chaWc();
    // Closing is read from the position: a closed panel sits at kParkedPos, an open one at local
    // zero.
    EXPECT_EQ(panel->transform()->position(), WarConfig::kParkedPos);
    open(1, 3, Mod::basic, true);
    EXPECT_EQ(sd->degree, GameData::EasyLv::com);
    EXPECT_TRUE(engine::isShown(wc->btnComs));
    EXPECT_FALSE(engine::isShown(wc->btnNans));
    EXPECT_EQ(engine::labelText(wc->dayRd), "远古神殿   第3天");
}

// Levels 10 and 11 are both within the unlocked progress of 12, so the round alone moves circles
// three and four from locked to open.
TEST_F(PrebattleTest, SummonCirclesOfChapterOneOpenFromLevelEleven) {
    unlockHeroes({HT::Qishi, HT::Fashi, HT::Jujishou}, {HT::Qishi, HT::Fashi, HT::Jujishou});
    sd->mysaveData.unlock_sc1_lv1 = 12;
    open(1, 10, Mod::basic, false);
    EXPECT_TRUE(sd->lockZhen3);
    EXPECT_TRUE(sd->lockZhen4);
    // Circle two does not wait for level eleven: three unlocked heroes have it open at level 10,
    // while the next test finds it locked with two heroes.
    EXPECT_FALSE(sd->lockZhen2);
    open(1, 11, Mod::basic, false);
    EXPECT_FALSE(sd->lockZhen3);
    EXPECT_FALSE(sd->lockZhen4);
}

TEST_F(PrebattleTest, TwoUnlockedHeroesOpenTwoSlotsAndLockCircleTwo) {
    unlockHeroes({HT::Qishi, HT::Fashi}, {HT::Qishi, HT::Fashi, HT::Nobody});
    sd->mysaveData.unlock_sc1_lv1 = 4;
    open(1, 3, Mod::basic, false);
    EXPECT_FALSE(engine::isShown(wc->lockHero1));
    EXPECT_FALSE(engine::isShown(wc->lockHero2));
    EXPECT_TRUE(engine::isShown(wc->lockHero3));
    EXPECT_TRUE(sd->lockZhen2);
    // Opening already copies the saved line-up into ls_hero_WtOn, before the start button is
    // pressed.
    EXPECT_EQ(sd->ls_hero_WtOn[0], HT::Qishi);
    EXPECT_EQ(sd->ls_hero_WtOn[1], HT::Fashi);
    EXPECT_EQ(engine::pictureOf(wc->wtHero2), CommonSet::getChHeroLogo(HT::Fashi));
}

// Heroes move, they do not swap as cards do. Slot 2 takes the knight, slot 1 becomes empty and the
// mage who stood in slot 2 leaves the line-up: {Qishi, Fashi, Jujishou} becomes {Nobody, Qishi,
// Jujishou}.
TEST_F(PrebattleTest, PickingTheHeroOfAnotherSlotMovesIt) {
    unlockHeroes({HT::Qishi, HT::Fashi, HT::Jujishou}, {HT::Qishi, HT::Fashi, HT::Jujishou});
    sd->mysaveData.unlock_sc1_lv1 = 4;
    open(1, 3, Mod::basic, false);
    wc->cl_pos_hero_2();
    EXPECT_TRUE(engine::isShown(wc->showHero));
    wc->cl_poolHero(1);  // the knight, from slot 1
    EXPECT_FALSE(engine::isShown(wc->showHero));
    EXPECT_EQ(wc->wtHero1_type, HT::Nobody);
    EXPECT_EQ(wc->wtHero2_type, HT::Qishi);
    // An emptied slot goes back to the "add" picture, so the old portrait must not linger.
    EXPECT_EQ(engine::pictureOf(wc->wtHero1), GameData::logoPosAdd);
    const auto& cfg = sd->mysaveData.lsHandHeroCfg;
    EXPECT_EQ(cfg[0], HT::Nobody);
    EXPECT_EQ(cfg[1], HT::Qishi);
    EXPECT_EQ(cfg[2], HT::Jujishou);
    EXPECT_TRUE(sd->savePending());

    // The same hero again for its own slot changes nothing.
    wc->cl_pos_hero_2();
    wc->cl_poolHero(1);
    EXPECT_EQ(sd->mysaveData.lsHandHeroCfg, cfg);
    EXPECT_EQ(wc->wtHero2_type, HT::Qishi);
}

TEST_F(PrebattleTest, PoolCoversHideForUnlockedHeroesOnly) {
    unlockHeroes({HT::Qishi, HT::Cike}, {HT::Qishi, HT::Cike, HT::Nobody});
    open(1, 3, Mod::basic, false);
    wc->cl_pos_hero_1();
    for (int i = 0; i < 8; ++i) {
        // The covers are looked up through poolIndexOf, so the test does not depend on the order
        // in which the pool lays out its heroes.
        const bool unlocked = i == WarConfig::poolIndexOf(HT::Qishi) || i == WarConfig::poolIndexOf(HT::Cike);
        EXPECT_EQ(engine::isShown(wc->lsLockHeroPool[static_cast<std::size_t>(i)]), !unlocked) << "pool " << i;
    }
}

// Needs no open panel. If two of the ten heroes shared an index, getHt could give back only one of
// them and the other would fail here.
TEST_F(PrebattleTest, PoolIndexRoundTripsThroughTheHeroTable) {
    for (HT h : {HT::Qishi, HT::Dilong, HT::Tianlong, HT::Tiejuren, HT::Guiwu, HT::Yuangu, HT::Cike, HT::Jujishou,
                 HT::Fashi, HT::Zhongjian})
        EXPECT_EQ(CommonSet::getHt(WarConfig::heroIndexOf(h)), h);
}

struct HandCase {
    int scene, round;
    // Card ids in slot order: entry 0 belongs to slot 1.
    std::vector<int> cards;
};

class FixedHands : public PrebattleTest, public ::testing::WithParamInterface<HandCase> {};

// Slot 1 has no entry in lsLockCardImg, so entry i covers slot i + 2. With the six cards of
// chapter one, level 9, entries 0 to 4 (slots 2 to 6) are open and entries 5 and 6 (slots 7 and 8)
// stay covered; an eight-card hand leaves no cover.
TEST_P(FixedHands, CardModeShowsTheLevelsHandAndHidesTheHeroes) {
    const HandCase& c = GetParam();
    unlockHeroes({HT::Qishi, HT::Fashi, HT::Jujishou}, {HT::Qishi, HT::Nobody, HT::Nobody});
    open(c.scene, c.round, Mod::kapai, true);
    // Checks the table before the panel, so a wrong hand is reported as such and not as a row of
    // wrong pictures.
    ASSERT_EQ(WarConfig::fixedHand(c.scene, c.round), c.cards);
    for (std::size_t i = 0; i < c.cards.size(); ++i)
        EXPECT_EQ(engine::pictureOf(wc->lsCardWton[i]), CommonSet::getCardLogo(c.cards[i])) << "slot " << i + 1;
    // Covers over slots 2..8: open exactly over the fixed hand.
    for (std::size_t i = 0; i < wc->lsLockCardImg.size(); ++i)
        EXPECT_EQ(engine::isShown(wc->lsLockCardImg[i]), i + 2 > c.cards.size()) << "cover of slot " << i + 2;
    // Circles three and four stay locked in all rows, even at levels 15 and 22 of chapter one,
    // which lie past the level eleven where the basic-mode test finds them open.
    EXPECT_FALSE(sd->lockZhen1);
    EXPECT_FALSE(sd->lockZhen2);
    EXPECT_TRUE(sd->lockZhen3);
    EXPECT_TRUE(sd->lockZhen4);
    for (const auto* lock : {&wc->lockHero1, &wc->lockHero2, &wc->lockHero3}) EXPECT_TRUE(engine::isShown(*lock));
    for (const auto* slot : {&wc->wtHero1, &wc->wtHero2, &wc->wtHero3}) EXPECT_FALSE(engine::isShown(*slot));

    // A fixed hand cannot be edited, so tapping a slot brings up a tip and the card pool stays
    // closed.
    wc->cl_pos_Card(1);
    EXPECT_TRUE(engine::isShown(wc->tipKapai));
    EXPECT_FALSE(engine::isShown(wc->showBing));

    // The hero slots are empty, yet the card level starts.
    wc->mainBattleClick();
    stepFrames(1);
    EXPECT_EQ(activeScene(), "Battle2");
}

// Order matters as well as content: the hand of chapter two, level 27, is not sorted, and its
// fifth slot must show card 11, not 12.
INSTANTIATE_TEST_SUITE_P(
    Levels, FixedHands,
    ::testing::Values(HandCase{1, 9, {1, 2, 4, 11, 12, 14}}, HandCase{1, 15, {1, 2, 4, 12, 13, 18}},
                      HandCase{1, 22, {1, 2, 4, 12, 13, 18}}, HandCase{2, 5, {1, 2, 4, 7, 11, 12, 13, 16}},
                      HandCase{2, 12, {2, 3, 5, 6, 8, 11, 13, 19}}, HandCase{2, 20, {1, 3, 8, 11, 12, 13, 18, 19}},
                      HandCase{2, 27, {1, 4, 12, 13, 11, 10, 18, 19}}),
    CaseName{});

// An empty vector marks a level without a fixed hand, even level 10, right after level 9, which
// has one.
TEST_F(PrebattleTest, OtherLevelsHaveNoFixedHand) {
    EXPECT_TRUE(WarConfig::fixedHand(1, 10).empty());
    EXPECT_TRUE(WarConfig::fixedHand(9, 1).empty());
}

TEST_F(PrebattleTest, CardSlotsOpenAsFarAsTheHandAndSwapInThePool) {
    unlockCards({1, 2, 7});
    sd->mysaveData.lsHandCardCfg = {1, 2, 7};
    open(1, 3, Mod::basic, false);
    // Three cards open slots 2 and 3, which are entries 0 and 1; the covers from slot 4 on remain.
    for (std::size_t i = 0; i < wc->lsLockCardImg.size(); ++i)
        EXPECT_EQ(engine::isShown(wc->lsLockCardImg[i]), i >= 2) << "cover of slot " << i + 2;
    // Pool locks are indexed by card id - 1: entry 0 is card 1, which is unlocked, and entry 2 is
    // card 3, which is not.
    EXPECT_FALSE(engine::isShown(wc->lsCardShowLock[0]));
    EXPECT_TRUE(engine::isShown(wc->lsCardShowLock[2]));

    wc->cl_pos_Card(1);
    EXPECT_TRUE(engine::isShown(wc->showBing));
    // The card in the tapped slot is remembered, because a swap has to put it where the picked
    // card came from.
    EXPECT_EQ(wc->beforCdID, 1);
    wc->cl_poolCard(7);  // in the hand: the two change places
    EXPECT_EQ(sd->mysaveData.lsHandCardCfg, (std::vector<int>{7, 2, 1}));
    EXPECT_EQ(engine::pictureOf(wc->wtCard1), CommonSet::getCardLogo(7));

    wc->cl_pos_Card(2);
    wc->cl_poolCard(13);  // not in the hand: the slot takes it
    // Card 2 drops out of the hand, and the other slots keep their cards.
    EXPECT_EQ(sd->mysaveData.lsHandCardCfg, (std::vector<int>{7, 13, 1}));
    EXPECT_EQ(engine::pictureOf(wc->wtCard2), CommonSet::getCardLogo(13));
}

TEST_F(PrebattleTest, SlotPurchaseOpensTheNextSlotOnceAndThePlayerChoosesItsCard) {
    unlockCards({1, 2, 3, 4});
    SaveData& sv = sd->mysaveData;
    sv.lsHandCardCfg = {1, 2, 3};
    // setZuan takes a change, not a new balance. Passing the difference brings the purse to
    // exactly 500 whatever the save held, so paying 300 leaves the 200 checked below.
    sv.setZuan(500 - sv.getZuan());
    open(1, 3, Mod::basic, false);

    wc->clLockCard(5);  // only with four slots open
    EXPECT_FALSE(engine::isShown(wc->sureUnlock));
    wc->clLockCard(4);
    ASSERT_TRUE(engine::isShown(wc->sureUnlock));
    EXPECT_EQ(wc->priceZ, 300);
    EXPECT_EQ(engine::labelText(wc->txtZuan), "300");

    // The slot opens empty and the pool opens for it.
    wc->clSureYes();
    EXPECT_FALSE(engine::isShown(wc->sureUnlock));
    EXPECT_EQ(sv.getZuan(), 200);
    EXPECT_EQ(sv.numCardSlot, 4);
    // Open slots and cards held are counted apart: numCardSlot is now 4 while the hand still has
    // three entries.
    EXPECT_EQ(sv.lsHandCardCfg, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(engine::isShown(wc->lsLockCardImg[2]));  // slot 4 open
    EXPECT_TRUE(engine::isShown(wc->lsLockCardImg[3]));   // slot 5 still covered
    EXPECT_EQ(engine::pictureOf(wc->wtCard4), GameData::logoPosAdd);
    ASSERT_TRUE(engine::isShown(wc->showBing));
    // The pool is tied to the bought slot, so a pick made now would land in slot 4.
    EXPECT_EQ(wc->whichCardBtn, 4);

    // Closing the pool keeps the slot; tapping it again costs nothing.
    wc->chaCardPanel();
    wc->clLockCard(4);
    EXPECT_FALSE(engine::isShown(wc->sureUnlock)) << "slot 4 is not offered twice";
    wc->cl_pos_Card(4);
    ASSERT_TRUE(engine::isShown(wc->showBing));
    // An empty slot has no card to give in exchange, so picking a card already held neither moves
    // nor doubles it.
    wc->cl_poolCard(2);  // in the hand already: it stays where it is
    EXPECT_EQ(sv.lsHandCardCfg, (std::vector<int>{1, 2, 3}));
    wc->cl_pos_Card(4);
    wc->cl_poolCard(4);
    // A card new to the hand is appended, which fills slot 4 and costs nothing more.
    EXPECT_EQ(sv.lsHandCardCfg, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(engine::pictureOf(wc->wtCard4), CommonSet::getCardLogo(4));
    EXPECT_EQ(sv.getZuan(), 200);

    // Slot 5 is offered at 400 but 200 diamonds buy nothing.
    wc->clLockCard(5);
    ASSERT_TRUE(engine::isShown(wc->sureUnlock));
    EXPECT_EQ(wc->priceZ, 400);
    wc->clSureYes();
    EXPECT_EQ(sv.getZuan(), 200);
    EXPECT_EQ(sv.numCardSlot, 4);
    // The refusal replaces the price in the same label, while balance, slot count and cover stay
    // as they were.
    EXPECT_EQ(engine::labelText(wc->txtZuan), "钻石不足");
    EXPECT_TRUE(engine::isShown(wc->lsLockCardImg[3]));
    wc->clSureNo();
    EXPECT_FALSE(engine::isShown(wc->sureUnlock));
    EXPECT_EQ(sv.getZuan(), 200);

    // The bought slot stays open after a restart.
    stepFrames(1);
    // Forces the pending save out to the file. Parsing that file afterwards proves the slot was
    // stored and not merely kept in memory.
    SingtonData::flushPending();
    const auto saved = dataFile(SingtonData::kSaveName);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(SaveData::fromJson(*saved).numCardSlot, 4);
}

TEST_F(PrebattleTest, SlotPriceRisesByAHundredFromSlotThree) {
    // Indexed by rank - 1. From rank 3 to 8 the price is (rank - 1) * 100, so slot 4 costs 300 and
    // slot 5 costs 400, as offered in the purchase test; ranks 1, 2 and 9 give 0.
    const int expected[] = {0, 0, 200, 300, 400, 500, 600, 700, 0};
    for (int rank = 1; rank <= 9; ++rank) EXPECT_EQ(WarConfig::slotPrice(rank), expected[rank - 1]) << rank;
}

struct LineUpCase {
    const char* name;
    std::vector<GameData::HeroType> unlocked, cfg;
    // Two flags, because a refused start may also stay silent: with a single hero and an empty
    // slot neither is true.
    bool starts, tip;
};

class LineUpCheck : public PrebattleTest, public ::testing::WithParamInterface<LineUpCase> {};

// As many slots must be filled as there are heroes unlocked. With two heroes, {Qishi, Nobody,
// Nobody} is refused with the tip, while {Fashi, Qishi, Nobody} starts.
TEST_P(LineUpCheck, NeedsEverySlotTheUnlockedHeroesOpen) {
    const LineUpCase& c = GetParam();
    sd->mysaveData.unlock_sc1_lv1 = 5;
    unlockHeroes(c.unlocked, {HT::Nobody, HT::Nobody, HT::Nobody});
    open(1, 3, Mod::basic, false);
    // Set after opening, so that the start button judges exactly the row's line-up and nothing the
    // opening may have made of it.
    sd->mysaveData.lsHandHeroCfg = c.cfg;
    // 0 serves as a marker: a start overwrites it with round 3, a refusal leaves it alone.
    sd->mysaveData.LaseRoundNum = 0;
    wc->ifSaod = false;
    wc->mainBattleClick();
    EXPECT_EQ(engine::isShown(wc->tipCfgHero), c.tip);
    EXPECT_EQ(sd->mysaveData.LaseRoundNum, c.starts ? 3 : 0);
    stepFrames(1);
    EXPECT_EQ(activeScene() == "Battle2", c.starts);
}

// The filled line-ups also come in another order than the unlock list, since only the number of
// filled slots counts.
INSTANTIATE_TEST_SUITE_P(
    Heroes, LineUpCheck,
    ::testing::Values(
        LineUpCase{"OneHeroEmptySlotDoesNothing", {HT::Qishi}, {HT::Nobody, HT::Nobody, HT::Nobody}, false, false},
        LineUpCase{"OneHeroFilled", {HT::Qishi}, {HT::Qishi, HT::Nobody, HT::Nobody}, true, false},
        LineUpCase{"TwoHeroesOneSlot", {HT::Qishi, HT::Fashi}, {HT::Qishi, HT::Nobody, HT::Nobody}, false, true},
        LineUpCase{"TwoHeroesFilled", {HT::Qishi, HT::Fashi}, {HT::Fashi, HT::Qishi, HT::Nobody}, true, false},
        LineUpCase{"ThreeHeroesTwoSlots",
                   {HT::Qishi, HT::Fashi, HT::Cike},
                   {HT::Qishi, HT::Fashi, HT::Nobody},
                   false,
                   true},
        LineUpCase{"ThreeHeroesFilled",
                   {HT::Qishi, HT::Fashi, HT::Cike},
                   {HT::Cike, HT::Fashi, HT::Qishi},
                   true,
                   false}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(PrebattleTest, StartFillsTheBattleStateAndLoadsTheBattle) {
    SaveData& sv = sd->mysaveData;
    // The line-up differs from the unlock order, so the slot checks below show which of the two
    // the battle receives.
    unlockHeroes({HT::Qishi, HT::Fashi, HT::Jujishou}, {HT::Jujishou, HT::Qishi, HT::Fashi});
    sv.unlock_sc1_lv1 = 6;
    // Entry 4 is level 5; a 1 there opens hard, which clDegNan needs.
    sv.unlock_sc1_lv2[4] = 1;
    // Slowed down on purpose, so that the final check shows the start putting the time scale back
    // to 1.
    engine().time().setTimeScale(0.5f);
    open(1, 5, Mod::basic, false);
    wc->clDegNan();
    ASSERT_FALSE(wc->ifSaod);  // hard not yet won there
    wc->mainBattleClick();
    EXPECT_EQ(sd->sceneNum, 1);
    EXPECT_EQ(sd->roundNum, 5);
    EXPECT_EQ(sd->degree, GameData::EasyLv::hard);
    EXPECT_EQ(sd->ls_hero_WtOn[0], HT::Jujishou);
    EXPECT_EQ(sd->ls_hero_WtOn[1], HT::Qishi);
    EXPECT_EQ(sd->ls_hero_WtOn[2], HT::Fashi);
    EXPECT_FALSE(sd->lockZhen1);
    EXPECT_FALSE(sd->lockZhen2);
    EXPECT_TRUE(sd->lockZhen3);
    EXPECT_EQ(sd->lsDrop.size(), 3u);
    EXPECT_EQ(sv.LaseRoundNum, 5);
    EXPECT_TRUE(sd->savePending());
    stepFrames(1);
    EXPECT_EQ(activeScene(), "Battle2");
    EXPECT_FLOAT_EQ(static_cast<float>(engine().time().timeScale()), 1.0f);
}

// No heroes are set up here; the opening itself supplies the team. The mage is recorded as the
// type of slot 2, yet that slot stays hidden behind its cover, so only the knight is visible.
TEST_F(PrebattleTest, FirstLevelBeforeItsFirstClearSetsTheScriptedTeam) {
    open(1, 1, Mod::basic, true);
    EXPECT_EQ(wc->wtHero1_type, HT::Qishi);
    EXPECT_EQ(wc->wtHero2_type, HT::Fashi);
    EXPECT_FALSE(sd->lockZhen1);
    EXPECT_TRUE(sd->lockZhen2);
    EXPECT_TRUE(sd->lockZhen3);
    EXPECT_TRUE(engine::isShown(wc->lockHero2));
    EXPECT_FALSE(engine::isShown(wc->lockHero1));
    EXPECT_TRUE(engine::isShown(wc->wtHero1));
    EXPECT_FALSE(engine::isShown(wc->wtHero2));
    EXPECT_EQ(sd->ls_hero_WtOn[0], HT::Qishi);
}

TEST_F(PrebattleTest, OpeningWithThreeHeroesClearsTheThirdSlotHint) {
    unlockHeroes({HT::Qishi, HT::Fashi, HT::Jujishou}, {HT::Qishi, HT::Fashi, HT::Jujishou});
    // Raised beforehand, since otherwise a flag that was never set would pass as cleared.
    sd->mysaveData.ifTchCfgHer3 = true;
    open(1, 3, Mod::basic, false);
    EXPECT_FALSE(sd->mysaveData.ifTchCfgHer3);
}

}  // namespace

namespace {

// Goes through tapUi instead of calling the handlers, so whatever lies on top at that spot
// receives the tap, and a cover has to block the button below it.
TEST_F(PrebattleTest, TapsReachTheTabsUnlessACoverLiesOverThem) {
    unlockHeroes({HT::Qishi}, {HT::Qishi, HT::Nobody, HT::Nobody});
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = 5;
    // Index 2 is level 3: hard open, hell closed.
    sv.unlock_sc1_lv2[2] = 1;
    sv.unlock_sc1_lv3[2] = 0;
    open(1, 3, Mod::basic, true);
    stepFrames(1);
    // The taps below prove something only if hell is covered and hard is not.
    ASSERT_FALSE(engine::isShown(wc->lockNan));
    ASSERT_TRUE(engine::isShown(wc->lockDiyu));
    tapUi("Canvas/warCfg/btnDiyu");
    // The hell tab was tapped through its cover, so the degree is still the normal one set by
    // opening.
    EXPECT_EQ(sd->degree, GameData::EasyLv::com);
    tapUi("Canvas/warCfg/btnNan");
    EXPECT_EQ(sd->degree, GameData::EasyLv::hard);
    EXPECT_TRUE(engine::isShown(wc->btnNans));

    tapUi("Canvas/warCfg/wtHero1");
    EXPECT_TRUE(engine::isShown(wc->showHero));
    tapUi("Canvas/warCfg/showHero/hero2");  // the mage is locked: its cover takes the tap
    EXPECT_EQ(wc->wtHero1_type, HT::Qishi);
    // The knight already stands in slot 1; picking him again changes nothing but still closes the
    // pool.
    tapUi("Canvas/warCfg/showHero/hero1");
    EXPECT_FALSE(engine::isShown(wc->showHero));

    // One unlocked hero in one filled slot satisfies the line-up check, so the battle loads.
    tapUi("Canvas/warCfg/btnStart");
    stepFrames(1);
    EXPECT_EQ(activeScene(), "Battle2");
}

}  // namespace
