// Whole basic-mode battles of chapter 1 in the scene "Battle2", played only
// through what a player can touch.
#include <gtest/gtest.h>

#include "tests/battle_e2e/PlayerFixture.h"
#include "heroes/DilongCtrl.h"
#include "heroes/TianlongCtrl.h"
#include "heroes/Xiaolong.h"
#include "heroes/xuanwo_shou.h"
#include "tests/support/CaseName.h"
#include "core/HeroTags.h"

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

// The knight switches to the earth dragon, back, then to the sky dragon; each
// dragon fights with its attack, both passives and its main skill, and the
// scripted player wins the level.
TEST_F(PlayerBattle, KnightSwitchesToEachDragonAndTheyFightToVictory) {
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = 5;
    sv.unlock_sc1_lv2.assign(25, 0);
    for (H kind : {H::Dilong, H::Tianlong}) {
        SavedHeroMsg* m = sd->s_dataObj(kind);
        m->unLock = true;
        m->hero_lv = 30;  // both passives open
    }
    sd->initDataStart();
    enter(5, GameData::EasyLv::com);
    auto* earth = CommonSet::getHero(H::Dilong, GameData::heroTagDilong);
    auto* sky = CommonSet::getHero(H::Tianlong, GameData::heroTagTianlong);
    ASSERT_NE(dynamic_cast<DilongCtrl*>(earth), nullptr) << "no stand-in for the earth dragon";
    ASSERT_NE(dynamic_cast<TianlongCtrl*>(sky), nullptr) << "no stand-in for the sky dragon";
    std::set<int> earthSkills, skySkills;
    earth->OnDamagedHandler.subscribe(
        [&](engine::GameObject*, const std::shared_ptr<AttackEventArgs>& e) { earthSkills.insert(e->skill_ID); });
    sky->OnDamagedHandler.subscribe(
        [&](engine::GameObject*, const std::shared_ptr<AttackEventArgs>& e) { skySkills.insert(e->skill_ID); });

    int phase = 0, earthMains = 0, skyMains = 0, unused = 0;
    bool vortex = false, little = false;
    double t = 0, phaseStart = 0;
    const auto earthDone = [&] {
        return earthSkills.count(1) && earthSkills.count(2) && earthSkills.count(31) && vortex;
    };
    while (t < 1500 && result() == Result::none) {
        if (pickPerk()) continue;
        ASSERT_NE(engine().time().timeScale(), 0) << "the game froze with nothing to choose";
        summonMage();
        switch (phase) {
            case 0:  // the knight calls the earth dragon
                if (t > 3 && tapSwitch(H::Qishi, "leftHero")) phase = 1, phaseStart = t;
                break;
            case 1:  // the earth dragon fights, then hands back to the knight
                if (earth->isOnline && !earth->isMainSking) castSkill(1, earthMains);
                if ((earthDone() || t - phaseStart > 150) && tapSwitch(H::Dilong, "leftHero"))
                    phase = 2, phaseStart = t;
                break;
            case 2:  // the knight calls the sky dragon
                if (online(H::Qishi) && tapSwitch(H::Qishi, "rightHero")) phase = 3, phaseStart = t;
                break;
            default:
                if (sky->isOnline && !sky->isMainSking) castSkill(1, skyMains);
                break;
        }
        if (phase != 0 && phase != 2) placeSoldier();
        if (online(H::Fashi)) castSkill(2, unused);
        for (int f = 0; f < 30 && engine().time().timeScale() > 0 && result() == Result::none; ++f) {
            stepFrames(1);
            vortex = vortex || !engine().findObjectsOfType<xuanwo_shou>().empty();
            little = little || !engine().findObjectsOfType<Xiaolong>().empty();
        }
        maxWave = std::max(maxWave, sd->nowWave);
        t += 0.5;
    }
    EXPECT_EQ(result(), Result::victory) << "after " << t << " s, wave " << maxWave << ", phase " << phase;
    EXPECT_EQ(phase, 3);
    EXPECT_TRUE(earthSkills.count(1)) << "earth dragon strike";
    EXPECT_TRUE(earthSkills.count(2)) << "earth dragon defence boost";
    EXPECT_TRUE(earthSkills.count(31)) << "earth dragon charge";
    EXPECT_GE(earthMains, 1);
    EXPECT_TRUE(vortex);
    EXPECT_TRUE(skySkills.count(1)) << "sky dragon tornado";
    EXPECT_TRUE(skySkills.count(2)) << "sky dragon roar";
    EXPECT_TRUE(skySkills.count(3)) << "sky dragon summon";
    EXPECT_TRUE(skySkills.count(4)) << "sky dragon landing blow";
    EXPECT_GE(skyMains, 1);
    EXPECT_TRUE(little);
    // The sky dragon finished the battle on the field; the earth dragon waits off it.
    EXPECT_TRUE(online(H::Tianlong));
    EXPECT_GT(sky->_life_now, 0);
    EXPECT_FALSE(online(H::Dilong));
}

// The first level and a later one that an idle player loses on normal.
INSTANTIATE_TEST_SUITE_P(ChapterOne, ScriptedPlayer, ::testing::Values(1, 5));

// Chapter 2 with the heroes a player of that stage has: levels about the stage
// number, skills raised as the stages go by, a melee hero leading.
class ChapterTwoPlayer : public PlayerBattle, public ::testing::WithParamInterface<int> {};

TEST_P(ChapterTwoPlayer, WinsWithAMeleeHeroTheMageSoldiersAndMainSkills) {
    const int round = GetParam();
    const int stage = 25 + round;
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = 25;
    sv.ifPassCom_1 = true;
    sv.unlock_sc2_lv1 = round - 1;
    sv.unlock_sc2_lv2.assign(35, 0);
    // The leading hero turns with the level: iron giant, lancer, heavy sword.
    const H melee[] = {H::Tiejuren, H::Yuangu, H::Zhongjian};
    const H lead = melee[round % 3];
    sd->ls_hero_WtOn = {lead, H::Fashi, H::Qishi, H::Nobody};
    hunt = true;
    build = true;
    dodge = true;
    for (H kind : {H::Qishi, H::Fashi, lead}) {
        SavedHeroMsg* m = sd->s_dataObj(kind);
        m->unLock = true;
        m->canBd1 = m->canBd2 = true;
        m->hero_lv = stage;
        m->skill_1_lv = m->skill_2_lv = m->skill_3_lv = std::min(7, 1 + stage / 10);
        sd->hesuanHero(kind);
    }
    if (round == 35) {
        // Against the driller boss the hand takes the wall (its rings are shots)
        // and the storm (it is only above ground for a few seconds), and the
        // heroes step back from the reapers' blows.
        guard = true;
        sv.lsHandCardCfg = {1, 15, 12};
        for (int id : sv.lsHandCardCfg) {
            sd->sCardObj(id)->lv = std::min(7, 1 + stage / 10);
            sd->setCardIns(id, sd->sCardObj(id)->lv);
        }
    }
    sd->ifGameNew = true;
    // What the pre-battle panel opens on chapter 2: every circle of the crystal.
    sd->lockZhen1 = sd->lockZhen2 = sd->lockZhen3 = sd->lockZhen4 = false;
    enter(round, GameData::EasyLv::com, Mod::basic, 2);
    const int waves = sd->allWave;
    ASSERT_GT(waves, 1);
    EXPECT_EQ(play(true, 2400), Result::victory) << "after " << elapsed << " s, wave " << maxWave << " of " << waves;
    EXPECT_EQ(maxWave, waves);
    EXPECT_TRUE(leadAndMage);
    EXPECT_GE(knightSkills, 1) << "the leading hero's main skill";
    EXPECT_GE(mageSkills, 1);
    EXPECT_GE(upgrades, 1) << "the crystal was raised with spare coins";
    EXPECT_GT(crystal()->sj_life_now, 0);
    EXPECT_EQ(sv.unlock_sc2_lv1, round);
    if (guard) {
        EXPECT_GE(walls, 1);
        EXPECT_GE(storms, 1);
        EXPECT_GE(dodges, 1);
        EXPECT_EQ(driller(), nullptr);
    }
}

// Every level of the chapter played in the basic mode, with each melee hero leading
// a third of them and drillers and laser drillers in the waves of the second half,
// the driller boss's 2-35 last. 2-9 is left out: its waves are sized for the defence
// mode its map gives it (the sweep plays it there), more than the basic mode's early
// wave turns let a player meet.
std::vector<int> chapterTwoLevels() {
    std::vector<int> out;
    for (int r = 1; r <= 35; ++r)
        if (r != 9) out.push_back(r);
    return out;
}
INSTANTIATE_TEST_SUITE_P(ChapterTwo, ChapterTwoPlayer, ::testing::ValuesIn(chapterTwoLevels()));

// Levels with the underground kinds, the driller boss's level among them, played
// with the crystal's kill shot on whatever stands near: every driller, laser
// driller and the boss comes up and is killed, so every wave ends.
class UndergroundWaves : public PlayerBattle, public ::testing::WithParamInterface<int> {};

TEST_P(UndergroundWaves, EveryWaveEndsWithTheUndergroundKindsKilled) {
    const int round = GetParam();
    sd->mysaveData.unlock_sc1_lv1 = 25;
    sd->mysaveData.unlock_sc2_lv1 = 35;
    enter(round, GameData::EasyLv::com, Mod::basic, 2);
    BattleDriver driver(engine(), [this] { stepFrames(1); });
    std::set<int> kinds;
    // Half a second at a time, the kill shot reaching the whole field.
    for (double t = 0; t < 1800 && !driver.won(); t += 0.5) {
        for (const auto& g : spm()->guaiStructList) kinds.insert(g.guiaType);
        driver.playToVictory(0.5, 20);
    }
    EXPECT_TRUE(driver.won()) << "wave " << sd->nowWave << " of " << sd->allWave;
    EXPECT_EQ(logCount(kVictoryLog), 1);
    const bool underground = kinds.count(static_cast<int>(GameData::GuaiType::Zuandi)) ||
                             kinds.count(static_cast<int>(GameData::GuaiType::ZuandiLaser)) ||
                             kinds.count(static_cast<int>(GameData::GuaiType::BossZuandi));
    EXPECT_TRUE(underground) << "the level has underground kinds";
    if (round == 35) {
        EXPECT_TRUE(kinds.count(static_cast<int>(GameData::GuaiType::BossZuandi)));
    }
}

INSTANTIATE_TEST_SUITE_P(ChapterTwo, UndergroundWaves, ::testing::Values(13, 14, 19, 23, 30, 35));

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
                                           IdleCase{3, GameData::EasyLv::hard}, IdleCase{1, GameData::EasyLv::diyu}),
                         CaseName{});

}  // namespace
