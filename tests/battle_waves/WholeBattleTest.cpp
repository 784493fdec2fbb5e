// Whole battles on the shipped wave table: every wave spawns, kills advance
// the waves, and the last kill wins the battle once.
#include <gtest/gtest.h>

#include "tests/battle_waves/WavesFixture.h"
#include "tests/support/CaseName.h"

namespace {

using Mod = GameData::RoundMod;

// Compared as a whole with the logged lines, so it must match the battle-end message exactly. It
// both ends the fighting loop and proves that the battle is won once.
const char* const kVictory = "胜利胜利胜利胜利胜利胜利胜利";

class WholeBattle : public WavesTest {
protected:
    // Kills every live monster twice a second until the battle is won or time runs out.
    double fightUntilWon(double limit) {
        double t = 0;
        int lastWave = sd->nowWave;
        while (t < limit && logCount(kVictory) == 0) {
            while (!spm->guaiStructList.empty()) {
                engine::GameObject* g = spm->guaiStructList.front().obj.get();
                // The object may already be gone while its entry remains. Such an entry is erased
                // directly, since otherwise the loop would meet it at the front forever.
                if (!g) {
                    spm->guaiStructList.erase(spm->guaiStructList.begin());
                    continue;
                }
                kill(g);
            }
            // The wave number may stay or rise between rounds of killing but never fall, nor pass
            // the total.
            EXPECT_GE(sd->nowWave, lastWave);
            EXPECT_LE(sd->nowWave, sd->allWave);
            lastWave = sd->nowWave;
            // Gives the director time to notice the empty field and bring the next groups; without
            // it no game time would pass.
            stepSeconds(0.5);
            t += 0.5;
        }
        // Game seconds spent, in steps of 0.5; a result below the limit means that the victory
        // line was logged.
        return t;
    }
};

struct BattleCase {
    const char* name;
    Mod mode;
    int round;
};

// WholeBattle already brings the test base class, so only the parameter interface is mixed in;
// TestWithParam would add a second one.
class ChapterOne : public WholeBattle, public ::testing::WithParamInterface<BattleCase> {};

TEST_P(ChapterOne, ChapterOneRunsThroughEveryWaveToVictory) {
    const BattleCase& c = GetParam();
    sd->mysaveData.ifTchNe6 = false;
    makeDirector(c.mode, 1, c.round);
    const int waves = sd->allWave;
    // With a single wave the test would say nothing about advancing.
    ASSERT_GT(waves, 1);
    const double t = fightUntilWon(900);
    EXPECT_LT(t, 900) << "not won";
    EXPECT_EQ(sd->nowWave, waves);
    EXPECT_TRUE(spm->guaiStructList.empty());
    EXPECT_GE(sd->guaiDieNumWave, sd->guaiNumWave);
    // Extra time in which a second victory line would show up.
    stepSeconds(5);
    EXPECT_EQ(logCount(kVictory), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, ChapterOne,
                         ::testing::Values(BattleCase{"basic_1_1", Mod::basic, 1}, BattleCase{"basic_1_5", Mod::basic, 5},
                                           BattleCase{"card_1_1", Mod::kapai, 1}, BattleCase{"card_1_3", Mod::kapai, 3},
                                           BattleCase{"defence_1_2", Mod::fangxian, 2}),
                         CaseName{});

TEST_F(WholeBattle, ScriptedFirstBattleWaitsForTheTutorial) {
    // The last argument marks the first battle, in which the director spawns nothing by itself:
    // ten seconds pass with no monster and none counted, until startGuaiUp is called.
    makeDirector(Mod::basic, 1, 1, true);
    stepSeconds(10);
    EXPECT_EQ(live(), 0);
    EXPECT_EQ(sd->guaiNumWave, 0);
    spm->startGuaiUp();  // what the tutorial does
    stepSeconds(1);
    EXPECT_GT(live(), 0);
}

}  // namespace
