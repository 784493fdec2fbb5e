// Revives by video: the victory check is armed again, and the defence mode
// gives back half of the built units used.
#include <gtest/gtest.h>

#include "combat/BuidUIMgr.h"
#include "core/EnemyAttackEventArgs.h"
#include "tests/battle_e2e/PlayerFixture.h"
#include "tests/support/BattleDriver.h"

namespace {

// Marks the start of the victory delay, not the victory itself: kVictoryLog follows about three
// seconds later. The tests count this text in the log, so it has to match what the game writes.
constexpr const char* kVictoryStarts = "胜利胜1111111111111111111111111111";

class Revive : public PlayerBattle {
protected:
    // Plays until the last wave is cleared and the victory is on its way.
    bool clearLastWave() {
        BattleDriver d(engine(), [this] { stepFrames(1); });
        // A pass that only takes a perk also adds 0.5, so t bounds the number of passes (3000)
        // rather than measuring play time.
        for (double t = 0; t < 1500 && logCount(kVictoryStarts) == 0; t += 0.5) {
            if (pickPerk()) continue;
            d.killAll();
            // Stops at a freeze so the next pass can take the perk, and at the log line so the
            // caller gets nearly the whole delay.
            for (int f = 0; f < 30 && engine().time().timeScale() > 0 && logCount(kVictoryStarts) == 0; ++f)
                stepFrames(1);
        }
        return logCount(kVictoryStarts) == 1;
    }
    void crystalFalls() {
        crystal()->sj_life_now = 1;
        crystal()->beDamaged(nullptr, EnemyAttackEventArgs{});
    }
};

TEST_F(Revive, ACrystalThatFellDuringTheVictoryDelayWinsAfterItsRevive) {
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = 2;
    enter(1, GameData::EasyLv::com);
    ASSERT_TRUE(clearLastWave());
    crystalFalls();
    // Runs all 300 frames, five seconds, instead of stopping at the defeat: a victory still
    // pending from the three-second delay would turn up in the log count below.
    for (int f = 0; f < 60 * 5; ++f) stepFrames(1);
    ASSERT_EQ(result(), Result::defeat);
    EXPECT_EQ(logCount(kVictoryLog), 0);
    ui()->RewardFuhuo();
    // Runs only while no result stands, so a revive that left the defeat in place would end it at
    // once and fail the next check.
    for (int f = 0; f < 60 * 5 && result() == Result::none; ++f) stepFrames(1);
    EXPECT_EQ(result(), Result::victory) << "the empty last wave leads to the victory again";
    EXPECT_EQ(logCount(kVictoryLog), 1);
}

TEST_F(Revive, ADefenceReviveAfterSevenOfTenUnitsUsedLeavesSix) {
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = 25;
    sd->lsBdCfg = {1, 3};
    sd->sCardObj(1)->yesBuid = 10;
    // Card 3 is never deployed; its stock must still be 4 after the revive.
    sd->sCardObj(3)->yesBuid = 4;
    enter(1, GameData::EasyLv::com, Mod::fangxian);
    stepFrames(2);
    tapUi("Canvas/PanelCard5/buidBtn1");
    stepFrames(2);
    for (int n = 0; n < 7; ++n) {
        tapWorld({-2.0f + 0.3f * static_cast<float>(n), 2.6f, 0});
        stepFrames(3);
    }
    stepSeconds(0.3);
    ASSERT_EQ(sd->sCardObj(1)->yesBuid, 3);
    crystalFalls();
    for (int f = 0; f < 60 * 5; ++f) stepFrames(1);
    ASSERT_EQ(result(), Result::defeat);
    ui()->RewardFuhuo();
    stepFrames(1);
    // Seven of ten leave 3; half of seven is 3.5, cut to 3, and 3 + 3 = 6.
    EXPECT_EQ(sd->sCardObj(1)->yesBuid, 6);
    EXPECT_EQ(sd->sCardObj(3)->yesBuid, 4);
    EXPECT_GT(engine().time().timeScale(), 0);
}

TEST_F(Revive, TheSecondDefenceBattleRevivesFromTheStockItStartedWith) {
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = 25;
    sd->lsBdCfg = {1};
    sd->sCardObj(1)->yesBuid = 10;
    enter(1, GameData::EasyLv::com, Mod::fangxian);
    stepFrames(2);
    auto deploy = [&](int n) {
        tapUi("Canvas/PanelCard5/buidBtn1");
        stepFrames(2);
        for (int i = 0; i < n; ++i) {
            tapWorld({-2.0f + 0.3f * static_cast<float>(i), 2.6f, 0});
            stepFrames(3);
        }
        stepSeconds(0.3);
    };
    deploy(2);
    ASSERT_EQ(sd->sCardObj(1)->yesBuid, 8);
    ui()->reGame(false);
    stepFrames(3);
    // The restart takes the remaining 8 as the new starting stock. Counted from the old 10, six
    // units would seem used and the revive would end at 4 + 3 = 7 instead of 6.
    EXPECT_EQ(sd->lsBdCont, (std::vector<int>{8}));
    deploy(4);
    ASSERT_EQ(sd->sCardObj(1)->yesBuid, 4);
    crystalFalls();
    for (int f = 0; f < 60 * 5 && result() == Result::none; ++f) stepFrames(1);
    ASSERT_EQ(result(), Result::defeat);
    ui()->RewardFuhuo();
    EXPECT_EQ(sd->sCardObj(1)->yesBuid, 6) << "half of the four used in this battle";
}

}  // namespace
