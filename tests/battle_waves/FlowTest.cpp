// Kills, the next-wave button, automatic advance, the early-advance bonus and victory.
#include <gtest/gtest.h>

#include "tests/battle_waves/WavesFixture.h"
#include "tests/support/CaseName.h"

namespace {

using Mod = GameData::RoundMod;

// Both strings are markers that the tests count in the log, so they have to keep matching what the
// game writes.
const char* const kShake = "胜利胜1111111111111111111111111111";
const char* const kVictory = "胜利胜利胜利胜利胜利胜利胜利";

class Flow : public WavesTest {
protected:
    // Replaces the wave table with small waves whose sizes the kill counts below depend on: 10
    // then 1 in round 2, 7 then 1 in round 3, and 4 at the start of round 4. The doubled backslash
    // is a single one in the table and separates groups, so wave 2 of round 4 brings 5 monsters at
    // once and 3 more after 5 seconds.
    std::string waveTable() const override {
        std::string t =
            "100201,1,2,2,1,8,10,1,0\n"
            "100202,1,2,2,2,8,1,1,0\n"
            "100301,1,3,2,1,8,7,1,0\n"
            "100302,1,3,2,2,8,1,1,0\n"
            "100401,1,4,6,1,8,4,1,0\n"
            "100402,1,4,6,2,8\\8,5\\3,1,0\\5\n";
        for (int w = 3; w <= 6; ++w) t += "10040" + std::to_string(w) + ",1,4,6," + std::to_string(w) + ",8,1,1,0\n";
        return t;
    }
    bool shown() const { return button->activeSelf(); }
};

struct Threshold {
    const char* name;
    int round;
    int killsHidden;  // the button is still hidden after this many kills
};

class FlowThreshold : public Flow, public ::testing::WithParamInterface<Threshold> {};

// Round 2 has 10 monsters, so the button appears at the fifth kill. Round 3 has 7, where 3 kills
// are still under half and the fourth shows it.
TEST_P(FlowThreshold, NextWaveButtonShowsOnceHalfTheWaveIsDead) {
    const Threshold& c = GetParam();
    makeDirector(Mod::kapai, 1, c.round);
    stepFrames(2);
    EXPECT_FALSE(shown());
    killFirst(c.killsHidden);
    EXPECT_FALSE(shown());
    killFirst(1);
    EXPECT_TRUE(shown());
    button->setActive(false);
    killFirst(1);
    EXPECT_TRUE(shown()) << "each further kill shows it again";
}

INSTANTIATE_TEST_SUITE_P(Rounds, FlowThreshold,
                         ::testing::Values(Threshold{"round2", 2, 4}, Threshold{"round3", 3, 3}), CaseName{});

// In this mode nine kills out of ten change nothing. The tenth starts wave 2 directly, without the
// button, and the counters restart for its single monster.
TEST_F(Flow, OtherModesAdvanceOnlyWhenEveryOwedMonsterIsDead) {
    makeDirector(Mod::fangxian, 1, 2);
    stepFrames(2);
    killFirst(9);
    EXPECT_EQ(sd->nowWave, 1);
    killFirst(1);
    EXPECT_EQ(sd->nowWave, 2);
    EXPECT_FALSE(shown());
    EXPECT_EQ(sd->guaiNumWave, 1);
    EXPECT_EQ(sd->guaiDieNumWave, 0);
}

TEST_F(Flow, BasicModeAdvancesEarlyOnlyWhenNoGroupIsStillToCome) {
    makeDirector(Mod::basic, 1, 4);
    stepFrames(2);
    ASSERT_EQ(live(), 4);
    const int coins = sd->zhaoGold;
    killFirst(1);  // 3 owed of 4: more than half still owed
    EXPECT_EQ(sd->nowWave, 1);
    EXPECT_FALSE(shown());
    killFirst(1);  // 2 alive, 2 owed: wave 2 begins, 5 coins for each live monster
    EXPECT_EQ(sd->nowWave, 2);
    EXPECT_EQ(sd->zhaoGold, coins + 10);
    EXPECT_EQ(sd->guaiNumWave, 10);  // 2 left over + 8 new
    EXPECT_EQ(sd->guaiDieNumWave, 0);
    stepFrames(1);
    ASSERT_EQ(live(), 7);
    killFirst(4);  // 3 alive but 6 owed
    EXPECT_FALSE(shown());
    killFirst(1);  // 2 alive, 5 owed: the button, but a group of 3 is still to come
    EXPECT_EQ(sd->nowWave, 2);
    EXPECT_TRUE(shown());
    // Passes the 5-second delay of the second group: 2 survivors and 3 arrivals make 5.
    stepSeconds(5.1);
    ASSERT_EQ(live(), 5);
    killFirst(1);
    EXPECT_EQ(sd->nowWave, 2);
    killFirst(1);  // 3 alive, 3 owed
    EXPECT_EQ(sd->nowWave, 3);
    EXPECT_FALSE(shown());
}

struct AdvanceCase {
    Mod mode;
    int wave;
    int liveAfter;
    int owedAfter;
    bool advances;
};

// Basic mode advances with up to 3 alive in the early waves and up to 6 from wave 4, but only if
// nobody owed is still to come. Kapai and fangxian advance here with nothing alive or owed, and
// singHero stays put with 2 left.
TEST_F(Flow, AutomaticAdvanceRulesByModeAndWave) {
    const AdvanceCase cases[] = {
        {Mod::basic, 1, 3, 3, true},   {Mod::basic, 1, 4, 4, false},  {Mod::basic, 3, 3, 4, false},
        {Mod::basic, 4, 6, 6, true},   {Mod::basic, 4, 7, 7, false},  {Mod::basic, 5, 6, 7, false},
        {Mod::kapai, 2, 0, 0, true},   {Mod::kapai, 2, 1, 1, false},  {Mod::kapai, 2, 0, 1, false},
        {Mod::fangxian, 1, 0, 0, true}, {Mod::singHero, 1, 2, 2, false},
    };
    makeDirector(Mod::kapai, 1, 4);
    stepFrames(2);
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " wave " << c.wave << " live "
                                        << c.liveAfter << " owed " << c.owedAfter);
        // One director serves all cases, so the monsters of the previous case are removed before
        // the next state is written.
        for (auto& g : spm->guaiStructList) engine().destroy(g.obj.get());
        spm->guaiStructList.clear();
        stepFrames(1);
        sd->roundMod = c.mode;
        sd->nowWave = c.wave;
        sd->allWave = 6;
        // Owed before the kill = owed after + 1, with at most half of the wave owed.
        sd->guaiNumWave = 2 * (c.owedAfter + 1);
        sd->guaiDieNumWave = c.owedAfter + 1;
        // One monster more than the case names, because killFirst(1) takes one away.
        for (int i = 0; i < c.liveAfter + 1; ++i) {
            spm->guaiStru.setValue(engine().createObject("g"), 0);
            spm->guaiStructList.push_back(spm->guaiStru);
        }
        const int coins = sd->zhaoGold;
        killFirst(1);
        EXPECT_EQ(sd->nowWave, c.advances ? c.wave + 1 : c.wave);
        EXPECT_EQ(sd->zhaoGold, coins + (c.advances ? 5 * c.liveAfter : 0));
    }
}

TEST_F(Flow, EarlyAdvanceByTheButtonPaysFiveCoinsPerLiveMonster) {
    makeDirector(Mod::kapai, 1, 4);
    stepFrames(2);
    ASSERT_EQ(live(), 4);
    spm->OnClickNX();
    EXPECT_EQ(sd->nowWave, 2);
    EXPECT_EQ(sd->zhaoGold, 20);
    // The rest of the earlier wave still comes on its schedule.
    EXPECT_EQ(sd->guaiNumWave, 12);
}

// Only objects in the director's list count as kills. A foreign object and a null pointer must
// both leave the counters and the 10 live monsters alone.
TEST_F(Flow, UnknownMonsterIsIgnoredByTheKillCount) {
    makeDirector(Mod::kapai, 1, 2);
    stepFrames(2);
    engine::GameObject* stranger = engine().createObject("stranger");
    spm->removeDeathGuai(stranger);
    spm->removeDeathGuai(nullptr);
    EXPECT_EQ(sd->guaiDieNumWave, 0);
    EXPECT_EQ(live(), 10);
}

TEST_F(Flow, LastKillLeadsToVictoryAfterAShakeAndThreeSeconds) {
    makeDirector(Mod::kapai, 1, 2);
    stepFrames(2);
    killFirst(10);
    ASSERT_EQ(sd->nowWave, 2);
    stepFrames(1);
    ASSERT_EQ(live(), 1);
    killFirst(1);
    EXPECT_FALSE(shown()) << "never shown on the last wave";
    // The steps add up from the last kill: the shake comes between 0.35 and 0.45 seconds, and the
    // victory between 3.3 and 3.5.
    stepSeconds(0.35);
    EXPECT_EQ(logCount(kShake), 0);
    stepSeconds(0.1);
    EXPECT_EQ(logCount(kShake), 1);
    stepSeconds(2.85);
    EXPECT_EQ(logCount(kVictory), 0);
    stepSeconds(0.2);
    EXPECT_EQ(logCount(kVictory), 1);
}

// Asks for the next wave twice more, at once and three frames later, while the victory is already
// under way. Each marker must still appear just once.
TEST_F(Flow, VictoryIsStartedOnlyOnce) {
    makeDirector(Mod::kapai, 1, 2);
    stepFrames(2);
    killFirst(10);
    stepFrames(1);
    killFirst(1);
    spm->OnClickNX();  // the tutorial or the debug panel asking again
    stepFrames(3);
    spm->OnClickNX();
    stepSeconds(4);
    EXPECT_EQ(logCount(kShake), 1);
    EXPECT_EQ(logCount(kVictory), 1);
}

// The tenth kill already moved on to wave 2, so this click asks to go past the last wave while its
// one monster is still owed. Four seconds would be long enough for the shake to show up.
TEST_F(Flow, LastWaveWithMonstersStillOwedIsNotWon) {
    makeDirector(Mod::kapai, 1, 2);
    stepFrames(2);
    killFirst(10);
    spm->OnClickNX();  // wave 2 scheduled but its monster not yet created
    stepSeconds(4);
    EXPECT_EQ(logCount(kShake), 0);
}

}  // namespace
