// Whole basic-mode battles of chapter 1 in the scene "Battle2", played only
// through what a player can touch.
#include <gtest/gtest.h>

#include "tests/battle_e2e/PlayerFixture.h"

namespace {

using Mod = GameData::RoundMod;
using H = GameData::HeroType;

class ScriptedPlayer : public PlayerBattle, public ::testing::WithParamInterface<int> {};

TEST_P(ScriptedPlayer, WinsWithBothHeroesSoldiersPerksAndMainSkills) {
    const int round = GetParam();
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = round;
    sv.unlock_sc1_lv2.assign(25, 0);
    sd->ifGameNew = true;
    enter(round, GameData::EasyLv::com);
    const int waves = sd->allWave;
    ASSERT_GT(waves, 1);
    EXPECT_FALSE(online(H::Fashi)) << "the mage waits for its summon";

    EXPECT_EQ(play(true, 1500), Result::victory) << "after " << elapsed << " s, wave " << maxWave << " of " << waves;
    EXPECT_EQ(logCount(kVictoryLog), 1);
    EXPECT_EQ(maxWave, waves);
    EXPECT_TRUE(bothOnline);
    EXPECT_GE(placed, 2);
    EXPECT_GT(maxSoldiers, 0);
    EXPECT_FALSE(sv.ifFst_zhao) << "the free first soldier card was used";
    EXPECT_GE(perks, waves);  // the first deal and one after each wave but the last
    EXPECT_GE(picker()->lsSelSkill.size(), 1u);
    EXPECT_GE(knightSkills, 1);
    EXPECT_GE(mageSkills, 1);
    EXPECT_FALSE(crystal()->isdead);
    EXPECT_GT(crystal()->sj_life_now, 0);
    // The first clear is written to the save.
    EXPECT_EQ(sv.unlock_sc1_lv1, round + 1);
    EXPECT_EQ(sv.unlock_sc1_lv2[static_cast<std::size_t>(round - 1)], 1);
    stepFrames(1);
    const auto saved = dataFile(SingtonData::kSaveName);
    ASSERT_TRUE(saved.has_value());
    EXPECT_NE(saved->find("\"unlock_sc1_lv1\":" + std::to_string(round + 1)), std::string::npos);
}

// The first level and a later one that an idle player loses on normal.
INSTANTIATE_TEST_SUITE_P(ChapterOne, ScriptedPlayer, ::testing::Values(1, 5));

struct IdleCase {
    int round;
    GameData::EasyLv degree;
};

class IdlePlayer : public PlayerBattle, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(IdlePlayer, LosesWhenItOnlyPicksPerks) {
    const IdleCase c = GetParam();
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = 25;
    sv.unlock_sc1_lv2.assign(25, 2);
    enter(c.round, c.degree);
    const Result r = play(false, 1500);
    EXPECT_EQ(r, Result::defeat) << "after " << elapsed << " s, wave " << maxWave << " of " << sd->allWave;
    EXPECT_GE(perks, 1);
    EXPECT_LE(crystal()->sj_life_now, 0);
    EXPECT_EQ(logCount(kVictoryLog), 0);
    EXPECT_FALSE(online(H::Fashi));
    EXPECT_EQ(countTagged(GameData::heroTagBing), 0);
    EXPECT_TRUE(crystal()->isdead);
    EXPECT_EQ(sv.unlock_sc1_lv1, 25);
}

// Level 5 on normal is the one the scripted player wins above; the knight on
// its own and the crystal's perk skills hold the first four levels on normal.
INSTANTIATE_TEST_SUITE_P(ChapterOne, IdlePlayer,
                         ::testing::Values(IdleCase{5, GameData::EasyLv::com}, IdleCase{12, GameData::EasyLv::com},
                                           IdleCase{3, GameData::EasyLv::hard}, IdleCase{1, GameData::EasyLv::diyu}));

}  // namespace
