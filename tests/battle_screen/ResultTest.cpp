// Result flow: victory progress, defeat buttons, revive, leaving the battle,
// and one result per battle.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/PicsResult.h"
#include "core/ZarvoScript.h"
#include "core/gomore.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "tests/battle_screen/ScreenFixture.h"
#include "tests/support/CaseName.h"

namespace {

using Mod = GameData::RoundMod;
using Lv = GameData::EasyLv;

// Extends the battle fixture for the result panel. The tests set the save first, because the
// victory progress is worked out from the values found there, and then compare the same save
// afterwards.
class ResultTest : public ScreenTest {
protected:
    // Plays one complete victory. The degree and the new-game flag are set after battle(), which
    // resets the round data, and before showSuccess(), which turns them into progress.
    void win(int scene, int round, Lv degree, bool isNew) {
        battle(Mod::basic, scene, round);
        sd->degree = degree;
        sd->ifGameNew = isNew;
        ui->showSuccess(true, true);
    }
    // Lists each defeat button's own active flag in child order, so reordering the children of
    // btnsFail changes what every expected list means. A hidden parent does not affect the flags.
    std::vector<bool> failButtons() const {
        std::vector<bool> out;
        engine::Transform* t = ui->btnsFail->transform();
        for (int i = 0; i < t->childCount(); ++i) out.push_back(t->getChild(i)->gameObject()->activeSelf());
        return out;
    }
    // Returns a reference, so a test that assigns through it changes the live save and not a copy.
    SaveData& sv() { return sd->mysaveData; }
};

TEST_F(ResultTest, FirstNormalClearAddsAStarAndOpensHard) {
    sv().unlock_sc1_lv1 = 2;
    win(1, 3, Lv::com, true);
    EXPECT_EQ(sv().xingNum, 1);
    EXPECT_EQ(sv().unlock_sc1_lv1, 3);
    // The level lists count from zero, so index 2 is round 3. The value 1 is the state from which
    // a hard clear earns a star in the cases further down.
    EXPECT_EQ(sv().unlock_sc1_lv2[2], 1);
    EXPECT_TRUE(sd->ifShowXianEff);
    EXPECT_TRUE(shown(ui->btnsSuc));
    EXPECT_FALSE(shown(ui->btnsFail));
    EXPECT_TRUE(shown(ui->suc_show1));
    EXPECT_FALSE(shown(ui->fail_show));
    // The panel is shown and parked by position, not by its active flag: y is 0 in view and 3000
    // when parked.
    EXPECT_FLOAT_EQ(ui->uiSuccess->transform()->localPosition().y, 0);
    // The save file is read one frame later, by which time the new progress must have been
    // written.
    stepFrames(1);
    const auto file = dataFile(SingtonData::kSaveName);
    ASSERT_TRUE(file);
    EXPECT_NE(file->find("\"unlock_sc1_lv1\":3"), std::string::npos);
}

// The count already stands at 3 and the game is not new, so winning round 3 again must leave both
// the star total and the unlock count alone.
TEST_F(ResultTest, NormalReplayAddsNothing) {
    sv().unlock_sc1_lv1 = 3;
    sv().unlock_sc1_lv2[2] = 1;
    win(1, 3, Lv::com, false);
    EXPECT_EQ(sv().xingNum, 0);
    EXPECT_EQ(sv().unlock_sc1_lv1, 3);
    EXPECT_FALSE(sd->ifShowXianEff);
}

// Chapter one has 25 levels. With 24 cleared, winning round 25 sets the pass flag and moves
// chapter two's count from -1 to 0, which means open with nothing cleared.
TEST_F(ResultTest, LastChapterOneLevelPassesTheChapterAndOpensChapterTwo) {
    sv().unlock_sc1_lv1 = 24;
    sv().unlock_sc2_lv1 = -1;
    win(1, 25, Lv::com, true);
    EXPECT_TRUE(sv().ifPassCom_1);
    EXPECT_EQ(sv().unlock_sc2_lv1, 0);
}

// The hard and hell states of one level before and after a win. The stars field is the whole
// total, since the save starts with none.
struct ClearCase {
    int scene;
    Lv degree;
    int hard, hell;  // before
    int stars, hardAfter, hellAfter;
};

class HardAndHell : public ResultTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(HardAndHell, HardAndHellClearsByLevelState) {
    const ClearCase& c = GetParam();
    // These are references into the save, so the elements set before the win are the same ones
    // read after it. Copies would never show the change.
    auto& hard = c.scene == 1 ? sv().unlock_sc1_lv2 : sv().unlock_sc2_lv2;
    auto& hell = c.scene == 1 ? sv().unlock_sc1_lv3 : sv().unlock_sc2_lv3;
    hard[4] = c.hard;
    hell[4] = c.hell;
    win(c.scene, 5, c.degree, false);
    EXPECT_EQ(sv().xingNum, c.stars);
    EXPECT_EQ(hard[4], c.hardAfter);
    EXPECT_EQ(hell[4], c.hellAfter);
}

// A star comes only when the played degree stood at 1, which then becomes 2; a hard clear also
// opens hell by setting it to 1. The chapters differ for a hard win from state 0: chapter one
// still moves to 2 and 1, while chapter two stays at 0 and 0.
INSTANTIATE_TEST_SUITE_P(States, HardAndHell,
                         ::testing::Values(ClearCase{1, Lv::hard, 1, 0, 1, 2, 1}, ClearCase{1, Lv::hard, 2, 1, 0, 2, 1},
                                           ClearCase{1, Lv::hard, 0, 0, 0, 2, 1}, ClearCase{1, Lv::diyu, 2, 1, 1, 2, 2},
                                           ClearCase{1, Lv::diyu, 2, 2, 0, 2, 2}, ClearCase{2, Lv::hard, 1, 0, 1, 2, 1},
                                           ClearCase{2, Lv::hard, 0, 0, 0, 0, 0}, ClearCase{2, Lv::hard, 2, 1, 0, 2, 1},
                                           ClearCase{2, Lv::diyu, 2, 1, 1, 2, 2}),
                         CaseName{});

struct ChallengeCase {
    int state, degreeOpen;
    Lv played;
    int stateAfter, degreeAfter;
};

class ChallengeStage : public ResultTest, public ::testing::WithParamInterface<ChallengeCase> {};

// Scene 9 stands for the challenge stages and round 2 selects the Tz2 fields. The last check makes
// sure the neighbouring Tz1 state is not touched.
TEST_P(ChallengeStage, ChallengeStageStatesAndDifficulty) {
    const ChallengeCase& c = GetParam();
    sv().stateTz2 = c.state;
    sv().degreeTz2 = c.degreeOpen;
    win(9, 2, c.played, false);
    EXPECT_EQ(sv().stateTz2, c.stateAfter);
    EXPECT_EQ(sv().degreeTz2, c.degreeAfter);
    EXPECT_EQ(sv().stateTz1, 0);
}

// State 3 becomes 4 and state 1 becomes 2, while 2 and 4 stay as they are. The open degree ends at
// 1 after com, 2 after hard and 3 after diyu; replaying com with 1 already open keeps it at 1.
INSTANTIATE_TEST_SUITE_P(States, ChallengeStage,
                         ::testing::Values(ChallengeCase{3, 0, Lv::com, 4, 1}, ChallengeCase{2, 1, Lv::com, 2, 1},
                                           ChallengeCase{1, 1, Lv::hard, 2, 2}, ChallengeCase{4, 2, Lv::diyu, 4, 3}),
                         CaseName{});

TEST_F(ResultTest, FirstDefeatShowsTheHint) {
    sv().ifHaveFail = false;
    battle(Mod::basic);
    ui->showSuccess(false, true);
    EXPECT_TRUE(sv().ifHaveFail);
    EXPECT_TRUE(shown(ui->showTchFail));
    EXPECT_TRUE(shown(ui->fail_show));
    EXPECT_EQ(ui->fail_show->getComponent<engine::Image>()->sprite(), GameData::posFailSc1);
    EXPECT_FALSE(shown(ui->suc_show1));
}

// Relies on the flag for an earlier defeat as SetUp leaves it. Scene 2 also has its own defeat
// sprite and background, so both are checked here.
TEST_F(ResultTest, LaterDefeatsShowNoHint) {
    battle(Mod::basic, 2, 4);
    ui->showSuccess(false, true);
    EXPECT_FALSE(shown(ui->showTchFail));
    EXPECT_EQ(ui->fail_show->getComponent<engine::Image>()->sprite(), GameData::posFailSc2);
    EXPECT_TRUE(shown(ui->sucBg2));
}

struct DefeatCase {
    const char* name;
    int scene, round;
    Mod mod;
    bool tutorial;
    std::vector<bool> buttons;
};

class DefeatButtons : public ResultTest, public ::testing::WithParamInterface<DefeatCase> {};

TEST_P(DefeatButtons, DefeatButtonsByCase) {
    const DefeatCase& c = GetParam();
    sv().ifTchNe1 = c.tutorial;
    battle(c.mod, c.scene, c.round);
    // A revive must still be available, otherwise a missing third button could come from a used
    // revive and not from the case under test.
    ASSERT_TRUE(sd->canReborn);
    ui->showSuccess(false, true);
    EXPECT_EQ(failButtons(), c.buttons);
}

// The third button is the revive. Level 1-4 offers it in basic mode, but with the tutorial flag
// set or in kapai mode the second button takes its place.
INSTANTIATE_TEST_SUITE_P(Cases, DefeatButtons,
                         ::testing::Values(DefeatCase{"first_1_1", 1, 1, Mod::basic, true, {false, false, false, true}},
                                           DefeatCase{"tutorial_1_4", 1, 4, Mod::basic, true, {true, true, false, false}},
                                           DefeatCase{"basic_1_4", 1, 4, Mod::basic, false, {true, false, true, false}},
                                           DefeatCase{"card_1_9", 1, 9, Mod::kapai, false, {true, true, false, false}},
                                           DefeatCase{"challenge_9_2", 9, 2, Mod::basic, false, {true, false, false, true}}),
                         CaseName{});

TEST_F(ResultTest, ReviveIsOfferedOncePerBattle) {
    battle(Mod::basic, 1, 4);
    // This is the chosen battle speed that the revive has to bring back once the panel is parked.
    sd->timescal = 1.5f;
    ui->showSuccess(false, true);
    EXPECT_EQ(failButtons(), (std::vector<bool>{true, false, true, false}));
    ui->RewardFuhuo();
    EXPECT_FLOAT_EQ(ui->uiSuccess->transform()->localPosition().y, 3000);
    EXPECT_FLOAT_EQ(static_cast<float>(engine().time().timeScale()), 1.5f);
    EXPECT_FALSE(ui->btnFailReborn->getComponent<engine::Button>()->interactable());
    ui->showSuccess(false, true);
    EXPECT_FLOAT_EQ(ui->uiSuccess->transform()->localPosition().y, 0);
    // With the revive used up, the second defeat swaps the third button for the second one.
    EXPECT_EQ(failButtons(), (std::vector<bool>{true, true, false, false}));
}

// The first result of a battle is final. A later defeat, a repeated victory and a direct call to
// handSuccessData() must all leave one star and an unlock count of 3.
TEST_F(ResultTest, AfterAVictoryOnlyItIsShownAndProgressIsWrittenOnce) {
    sv().unlock_sc1_lv1 = 2;
    win(1, 3, Lv::com, true);
    ui->showSuccess(false, true);
    EXPECT_FALSE(shown(ui->fail_show));
    EXPECT_TRUE(shown(ui->btnsSuc));
    ui->showSuccess(true, true);
    ui->handSuccessData();
    EXPECT_EQ(sv().xingNum, 1);
    EXPECT_EQ(sv().unlock_sc1_lv1, 3);
    ui->RewardFuhuo();
    EXPECT_FLOAT_EQ(ui->uiSuccess->transform()->localPosition().y, 0) << "no revive out of a victory";
}

TEST_F(ResultTest, AfterADefeatAVictoryIsNotShown) {
    battle(Mod::basic, 1, 3);
    // The argument 0 asks for a delayed defeat, and 3.1 seconds of game time is enough for it to
    // appear.
    ui->delyShowSc(0);
    stepSeconds(3.1);
    EXPECT_TRUE(shown(ui->fail_show));
    ui->showSuccess(true, true);
    EXPECT_TRUE(shown(ui->fail_show));
    EXPECT_FALSE(shown(ui->suc_show1));
    EXPECT_EQ(sv().xingNum, 0);
}

// A false second argument parks the panel whatever the first one says: the wave returns to 1, the
// object stays active at y 3000 and no star is given.
TEST_F(ResultTest, ParkingOnlyResetsTheWaveAndHidesThePanel) {
    battle(Mod::basic);
    sd->nowWave = 3;
    ui->showSuccess(true, false);
    EXPECT_EQ(sd->nowWave, 1);
    EXPECT_TRUE(ui->uiSuccess->activeSelf());
    EXPECT_FLOAT_EQ(ui->uiSuccess->transform()->localPosition().y, 3000);
    EXPECT_EQ(sv().xingNum, 0);
}

TEST_F(ResultTest, FirstBattleVictoryUnlocksTheSniper) {
    sv().ifTchNe1 = true;
    sv().ifTchNe2 = true;
    // Starts from a hand without the sniper, so finding it at the back proves that the victory
    // added it.
    sv().lsHandHeroCfg = {GameData::HeroType::Qishi, GameData::HeroType::Fashi};
    battle(Mod::basic, 1, 1);
    sd->ifGameNew = true;
    ui->showSuccess(true, true);
    const auto sniper = GameData::HeroType::Jujishou;
    EXPECT_FALSE(sv().ifTchNe1);
    EXPECT_TRUE(sd->s_dataObj(sniper)->unLock);
    EXPECT_EQ(sv().lsHandHeroCfg.back(), sniper);
    EXPECT_NE(std::find(sv().lsUnlockHero.begin(), sv().lsUnlockHero.end(), sniper), sv().lsUnlockHero.end());
    EXPECT_FALSE(shown(ui->btnsSuc));
    // The normal victory buttons stay hidden in this case, and the next lesson takes over within
    // 2.1 seconds.
    stepSeconds(2.1);
    EXPECT_TRUE(shown(ui->showTchNe2));
}

struct LeaveCase {
    const char* name;
    bool retry, won;
    const char* scene;
};

class Leaving : public ResultTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Leaving, LeavingSetsSpeedOneAndLoadsTheScene) {
    const LeaveCase& c = GetParam();
    battle(Mod::basic, 1, 3);
    sd->ifGameNew = true;
    ui->clSpeed();
    ui->clSpeed();
    if (c.retry) ui->reGame(c.won);
    else ui->backMainScene();
    // The speed is checked before any frame runs, so the leaving call itself must reset it. The
    // scene change is only looked for after the next frame.
    EXPECT_EQ(engine().time().timeScale(), 1);
    stepFrames(1);
    EXPECT_EQ(engine().scenes().activeSceneName(), c.scene);
    if (c.retry) {
        // A retry after a defeat still counts as a new game, so the first clear can be earned; a
        // retry after a victory does not.
        EXPECT_EQ(sd->ifGameNew, !c.won);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, Leaving,
                         ::testing::Values(LeaveCase{"retryAfterVictory", true, true, "Battle2"},
                                           LeaveCase{"retryAfterDefeat", true, false, "Battle2"},
                                           LeaveCase{"backToLobby", false, false, "0508"}),
                         CaseName{});

TEST_F(ResultTest, VideoButtonWithoutTheServiceStaysUsable) {
    battle(Mod::basic);
    ui->showSuccess(true, true);
    ui->clGetDoubl();
    EXPECT_TRUE(ui->btnVedio->getComponent<engine::Button>()->interactable());
}

// The service is set up by hand: the network is reported as unreachable and the video is marked as
// loaded. The flag dropping back to false is the evidence that the click used that video.
TEST_F(ResultTest, VideoButtonWithAVideoLoadedAsksForItAndGreysOut) {
    battle(Mod::basic);
    gomore* g = gomore::create(engine());
    g->reachable = [] { return false; };
    if (!g->topen) g->topen = g->getComponent<ZarvoScript>();
    ASSERT_TRUE(g->topen);
    g->topen->rewardVideoAdLoadSuccess = true;
    ui->showSuccess(false, true);
    ui->clRebornGm();
    EXPECT_FALSE(ui->btnFailReborn->getComponent<engine::Button>()->interactable());
    EXPECT_FALSE(g->topen->rewardVideoAdLoadSuccess) << "the loaded video was asked for";
}

}  // namespace
