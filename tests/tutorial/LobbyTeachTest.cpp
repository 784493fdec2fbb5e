// The lobby's lessons on the real lobby scene: the pre-battle slots of level
// 1-2, the building slots and the first card-recruit step of level 1-4.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/RefUi.h"
#include "lobby/SelBuidMgr.h"
#include "lobby/WarConfig.h"
#include "lobby/selBuidBtn.h"
#include "tests/lobby_shell/LobbyFixture.h"
#include "tutorial/PanelTchNe55.h"
#include "tutorial/RecruitTopUp.h"

namespace {

using HT = GameData::HeroType;

// The tests here set the lesson flags in the save, open the lobby, enter a round and tap the
// step's rings in their order, then check both the panels and the save. SetUp turns the lesson
// flags off, so a test switches on just the ones it needs, and does so before openLobby(). The two
// derived fixtures add a starting amount of gold as a parameter and check what a lesson's top-up
// and payment leave.
class LobbyTeachTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        SaveData& sv = sd->mysaveData;
        // A new save has all four lessons on, and one left on could put its own panel in front of
        // the step under test.
        sv.ifTchNe3 = sv.ifTchNe4 = sv.ifTchNe5 = sv.ifTeachCfgHero = false;
        // With 3, levels 1-2 and 1-3 count as won, so both round 2 and round 4 can be entered.
        sv.unlock_sc1_lv1 = 3;
    }
    WarConfig* wc() { return ui()->warCfg->getComponent<WarConfig>(); }
    // Opens a round of chapter 1 from the map and lets its lesson reveal its words.
    void openRound(int rd) {
        ui()->ACl_Sc1_Rd(rd);
        stepSeconds(6);
    }
    bool heroInLineUp(HT h) {
        const auto& cfg = sd->mysaveData.lsHandHeroCfg;
        return std::find(cfg.begin(), cfg.end(), h) != cfg.end();
    }
};

TEST_F(LobbyTeachTest, LevelTwoPutsTheMageInSlotTwoThenCardTwoInTheHand) {
    SaveData& sv = sd->mysaveData;
    sv.ifTeachCfgHero = true;
    openLobby();
    openRound(2);
    ASSERT_TRUE(engine::isShown(wc()->teachCfgHero));
    // Without this check the one after the second tap could pass on a line-up that held the mage
    // from the start.
    EXPECT_FALSE(heroInLineUp(HT::Fashi));

    tapUi("Canvas/warCfg/teachCfgHero/quan");
    EXPECT_TRUE(engine::isShown(wc()->showHero)) << "the hero pool opens";
    EXPECT_TRUE(sv.ifTeachCfgHero) << "the flag holds until the second tap";
    tapUi("Canvas/warCfg/teachCfgHero/quan");
    EXPECT_FALSE(engine::isShown(wc()->teachCfgHero));
    EXPECT_TRUE(heroInLineUp(HT::Fashi));
    EXPECT_TRUE(sv.hero(HT::Fashi).unLock);
    EXPECT_FALSE(sv.ifTeachCfgHero);
    ASSERT_TRUE(engine::isShown(wc()->teachCfgCard));

    tapUi("Canvas/warCfg/teachCfgCard/quan");
    EXPECT_TRUE(engine::isShown(wc()->showBing)) << "the card pool opens";
    tapUi("Canvas/warCfg/teachCfgCard/quan");
    EXPECT_FALSE(engine::isShown(wc()->teachCfgCard));
    EXPECT_FALSE(engine::isShown(wc()->showBing));
    EXPECT_EQ(sd->sCardObj(2)->lv, 1);
    const auto& hand = sv.lsHandCardCfg;
    // Counting also catches a duplicate: card 2 put in twice would give 2, where a plain search
    // would still succeed.
    EXPECT_EQ(std::count(hand.begin(), hand.end(), 2), 1);

    // The flags and the hand are in the save.
    SingtonData::resetForTests();
    // After the reset this is a new instance that has to get its values from the save. The
    // references sv and hand belong to the old one and must not be used from here on.
    SingtonData* again = SingtonData::getInstance();
    EXPECT_FALSE(again->mysaveData.ifTeachCfgHero);
    EXPECT_EQ(again->mysaveData.cardMsg(2)->lv, 1);
    // The fixture's pointer still names the instance from before the reset, so it is moved to the
    // new one.
    sd = again;
}

// The counterpart of the test above: same round, but the flag stays false from SetUp, so the round
// alone must not bring up the panel.
TEST_F(LobbyTeachTest, LevelTwoWithoutTheFlagShowsNoLesson) {
    openLobby();
    openRound(2);
    EXPECT_FALSE(engine::isShown(wc()->teachCfgHero));
}

TEST_F(LobbyTeachTest, BuildingSlotsGetCardsOneAndTwelveThenTheBattleStarts) {
    SaveData& sv = sd->mysaveData;
    // ifTchNe4 stays false, because the recruit lesson would otherwise come first and hold this
    // one back.
    sv.ifTchNe5 = true;
    for (int id : {1, 12}) {
        sv.cardMsg(id)->lv = 1;
        sv.cardMsg(id)->yesBuid = 4;
    }
    // An empty scene is enough, since the test looks only at the name of the active scene.
    engine().scenes().registerScene("Battle2", [](engine::Engine&) {});
    openLobby();
    openRound(4);
    ASSERT_TRUE(engine::isShown(wc()->tchNe51));

    tapUi("Canvas/warCfg/tchNe51/quan");
    EXPECT_TRUE(engine::isShown(wc()->showBuid)) << "slot 1's list opens";
    // The taps alternate: tchNe52 picks from slot 1's list, tchNe53 opens slot 2's list and
    // tchNe54 picks from that.
    tapUi("Canvas/warCfg/tchNe52/quan");
    tapUi("Canvas/warCfg/tchNe53/quan");
    tapUi("Canvas/warCfg/tchNe54/quan");
    auto* sbm = wc()->selBuid->getComponent<SelBuidMgr>();
    EXPECT_EQ(sbm->lsBtnBuid[0]->getComponent<selBuidBtn>()->id, 1);
    EXPECT_EQ(sbm->lsBtnBuid[1]->getComponent<selBuidBtn>()->id, 12);
    EXPECT_FALSE(engine::isShown(wc()->showBuid));

    // The start ring appears only once both texts are out.
    engine::GameObject* last = object("Canvas/warCfg/tchNe55");
    auto* p = last->getComponent<PanelTchNe55>();
    stepFrames(2);
    // The handler is called directly because the ring is not shown yet and could not be tapped.
    p->clQuan2();
    EXPECT_TRUE(sv.ifTchNe5) << "a tap while the words reveal does nothing";
    stepSeconds(8);
    ASSERT_TRUE(engine::isShown(p->quan));
    tapUi("Canvas/warCfg/tchNe55/quan");
    EXPECT_FALSE(sv.ifTchNe5);
    stepFrames(3);
    EXPECT_EQ(engine().scenes().activeSceneName(), "Battle2");
}

TEST_F(LobbyTeachTest, CardRecruitStartsOnLevelFourAndOpensTheCardScreen) {
    SaveData& sv = sd->mysaveData;
    sv.ifTchNe4 = true;
    sv.ifTchNe5 = true;
    openLobby();
    openRound(4);
    ASSERT_TRUE(engine::isShown(wc()->tchNe41));
    EXPECT_FALSE(engine::isShown(wc()->tchNe51)) << "the building lesson waits for the recruit lesson";
    tapUi("Canvas/warCfg/tchNe41/quan");
    // Screens are swapped by moving them: the card screen goes to the visible position while the
    // pre-battle screen is parked at y 2000.
    EXPECT_EQ(ui()->kapai->transform()->position(), ui()->onlinePos_hero);
    EXPECT_EQ(ui()->warCfg->transform()->position(), (engine::Vec3{0, 2000, 0}));
}

// The hero lesson tops gold up by 500 only below 500.
class HeroLessonGold : public LobbyTeachTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(HeroLessonGold, TopsUpBelowFiveHundred) {
    const auto [before, after] = GetParam();
    sd->mysaveData.ifTchNe3 = true;
    setGold(before);
    openLobby();
    tapUi("Canvas/tchNe3_1");
    stepFrames(2);
    EXPECT_EQ(sd->mysaveData.getGold(), after);
}

// 499 ends at 999, so the 500 is added and the gold is not merely raised to 500. 500 is the first
// amount left alone.
INSTANTIATE_TEST_SUITE_P(Gold, HeroLessonGold,
                         ::testing::Values(std::pair{499, 999}, std::pair{0, 500}, std::pair{500, 500},
                                           std::pair{501, 501}));

// The card lesson's fixed build of card 1 is always paid: gold is raised to its cost
// when short, never above what the player has otherwise; the build never drives it negative.
class RecruitGold : public LobbyTeachTest, public ::testing::WithParamInterface<int> {};

TEST_P(RecruitGold, TheFixedBuildIsCoveredAndPaid) {
    const int before = GetParam();
    SaveData& sv = sd->mysaveData;
    sv.ifTchNe4 = true;
    setGold(before);
    openLobby();
    const int cost = recruitTopUp::buildCost(*sd, 1, 10);
    // This also guarantees that the cases 0, 100 and 150 start short of the cost and go through
    // the top-up.
    ASSERT_GT(cost, 150) << "the fixed build costs more than the 150 the lesson used to give";
    openRound(4);
    tapUi("Canvas/warCfg/tchNe41/quan");
    stepSeconds(4);
    tapUi("Canvas/kapai/tchNe4_2/quan");
    // With a cost of 200, for example, 100 gold is raised to 200 and ends at 0 after the build,
    // while 5000 stays as it is and ends at 4800.
    EXPECT_EQ(sv.getGold(), std::max(before, cost));
    tapUi("Canvas/kapai/tchNe43/quan");
    tapUi("Canvas/kapai/tchNe43_1/quan");
    EXPECT_EQ(sv.cardMsg(1)->nowBuid, 10);
    EXPECT_EQ(sv.getGold(), std::max(before, cost) - cost);
}

INSTANTIATE_TEST_SUITE_P(Gold, RecruitGold, ::testing::Values(0, 100, 150, 151, 5000));

}  // namespace
