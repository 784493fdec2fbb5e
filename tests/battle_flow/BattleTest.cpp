// Whole battles in the scene "Battle2": from entry through every wave to the
// result screen, with the progress they write into the save.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/SuccedMgr.h"
#include "battle/sanOneMgr.h"
#include "combat/EneBeDam.h"
#include "combat/GuaiBase.h"
#include "core/CommonSet.h"
#include "engine/Time.h"
#include "heroes/HeroTemplates.h"
#include "tests/battle_flow/FlowFixture.h"

namespace {

using Mod = GameData::RoundMod;
using H = GameData::HeroType;

// Drives a battle without a player. play() alternates between taking a perk, sweeping the field
// with killAll() and stepping frames until a result shows. The fields below are both settings and
// records: reach and commonPerks are set by a test before it calls play() or killAll(), while
// perks, lastKill and elapsed are read afterwards.
class BattleTest : public FlowTest {
protected:
    // A perk pick waiting for the player: the first card (a crystal skill) is taken.
    bool pickPerk() {
        sanOneMgr* p = ui()->sanOneUI->getComponent<sanOneMgr>();
        // Both conditions are needed: a choice counts only once the game has frozen for it.
        // Returning false lets play() go on with the battle.
        if (!p->waitingChoice() || engine().time().timeScale() != 0) return false;
        // The second card is taken only if at least two are offered; with a single card the index
        // falls back to 0.
        p->handClick(p->lsThisSan[commonPerks && p->lsThisSan.size() > 1 ? 1 : 0]);
        ++perks;
        return true;
    }

    // Kills every live monster nearer than `reach` with the crystal's kill shot.
    void killAll() {
        SpawnManager* s = spm();
        // The guard limits one sweep to 200 shots, so monsters that keep appearing can't hold the
        // loop forever.
        for (int guard = 0; guard < 200 && !s->guaiStructList.empty(); ++guard) {
            engine::GameObject* g = nullptr;
            for (auto it = s->guaiStructList.begin(); it != s->guaiStructList.end();) {
                if (!it->obj) {
                    // Entries whose object is gone are dropped during the scan. erase() returns
                    // the next entry, hence the continue past the ++it.
                    it = s->guaiStructList.erase(it);
                    continue;
                }
                // Compares the x coordinate only, and takes the first match in list order, not the
                // closest monster.
                if (it->obj->transform()->position().x < reach) {
                    g = it->obj.get();
                    break;
                }
                ++it;
            }
            if (!g) break;
            AttackEventArgs shot;
            shot.hType = H::ZhuShui;
            shot.skill_ID = 11;
            shot.skill_damage = 1;
            shot.skill_pos = g->transform()->position();
            if (auto* d = g->getComponent<EneBeDam>()) d->eneBeDam(nullptr, shot);
            // Taken before the frame is stepped, so it holds the moment of the shot and not that
            // of the payment. The victory timing test measures from here.
            lastKill = engine().time().timeExact();
            stepFrames(1);  // deaths are paid on the next frame
            // A monster that survived would be picked again on the next turn, so the sweep ends
            // here and a later one tries again.
            if (s->ifInGuaiLs(g->instanceId())) break;  // not killed
        }
    }

    // Plays until a result shows or `limit` seconds pass; `fight` kills every 2 s.
    Result play(bool fight, double limit) {
        // Counts battle time in steps of half a second. Passes spent on a perk add nothing, so
        // limit does not include them.
        double t = 0;
        double nextKill = 0;
        while (t < limit && result() == Result::none) {
            // Has to come before the freeze check: a waiting choice stops time too, and would
            // otherwise be reported as a failure.
            if (pickPerk()) {
                stepFrames(15);
                continue;
            }
            if (engine().time().timeScale() == 0) {
                // ADD_FAILURE records the failure without leaving the function, so the return is
                // needed; without it the loop would never end, as t still grows but no frame runs
                // until the limit.
                ADD_FAILURE() << "the game froze with nothing to choose";
                return Result::none;
            }
            // Both values start at 0, so the first sweep comes at once and the next ones after
            // every fourth pass.
            if (fight && t >= nextKill) {
                killAll();
                nextKill = t + 2;
            }
            // Half a second, or up to a freeze.
            for (int f = 0; f < 30 && engine().time().timeScale() > 0; ++f) stepFrames(1);
            t += 0.5;
        }
        elapsed = t;
        return result();
    }

    // Value of t when play() last ended normally; the early return on a freeze leaves it
    // unchanged.
    double elapsed = 0;

    int perks = 0;
    double lastKill = 0;
    // Upper bound on a monster's x for killAll(); those at or beyond it are left alone.
    float reach = 9;
    bool commonPerks = false;  // take a common perk rather than a crystal skill
};

TEST_F(BattleTest, BasicModeWithHeroesAbsentRunsToVictoryAndWritesTheFirstClear) {
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = 1;
    sv.ifPassCom_1 = false;
    sv.unlock_sc1_lv2.assign(25, 0);
    const int stars = sv.xingNum;
    sd->ifGameNew = true;
    // The first argument picks what is paid: 1 shows up in getGold(), 2 in getZuan() and 3 in
    // getSkup(). The last one is the amount.
    sd->lsDrop = {CommonSet::getGood(3, 0, 2), CommonSet::getGood(1, 0, 300), CommonSet::getGood(2, 0, 12)};
    const int gold0 = sv.getGold();
    enter(Mod::basic, 1, 2);
    const int waves = sd->allWave;
    ASSERT_GT(waves, 1);

    EXPECT_EQ(play(true, 900), Result::victory);
    EXPECT_EQ(logCount(kVictoryLog), 1);
    EXPECT_GE(perks, waves);  // the first pick and one after each wave but the last
    EXPECT_EQ(sv.xingNum, stars + 1);
    EXPECT_EQ(sv.unlock_sc1_lv1, 2);
    // The list counts from 0, so index 1 belongs to level 2, the one just played.
    EXPECT_EQ(sv.unlock_sc1_lv2[1], 1);
    EXPECT_TRUE(sd->ifShowXianEff);
    EXPECT_EQ(sv.getGold() - gold0, 300);
    EXPECT_FALSE(ui()->fail_show->activeSelf());

    // Nothing more is shown or paid while the panel stays up.
    stepSeconds(10);
    EXPECT_EQ(logCount(kVictoryLog), 1);
    EXPECT_EQ(sv.getGold() - gold0, 300);
    EXPECT_EQ(sv.xingNum, stars + 1);
    stepFrames(1);
    // Looks at the written file and not at the SaveData object, so progress kept only in memory
    // would fail here.
    const auto saved = dataFile(SingtonData::kSaveName);
    ASSERT_TRUE(saved.has_value());
    EXPECT_NE(saved->find("\"unlock_sc1_lv1\":2"), std::string::npos);
}

TEST_F(BattleTest, BasicModeWithTheKnightAndTheMageRunsToVictory) {
    // Comes before enter(), since both heroes are expected in the scene as soon as it returns.
    registerHeroTemplates(engine());
    sd->ls_hero_WtOn = {H::Qishi, H::Fashi, H::Nobody, H::Nobody};
    enter(Mod::basic, 1, 2);
    EXPECT_NE(engine().findWithTag(CommonSet::GetHeroTag(H::Qishi)), nullptr);
    EXPECT_NE(engine().findWithTag(CommonSet::GetHeroTag(H::Fashi)), nullptr);
    EXPECT_EQ(play(true, 900), Result::victory);
    EXPECT_EQ(logCount(kVictoryLog), 1);
}

TEST_F(BattleTest, LastKillLeadsToVictoryAfterAShakeAndThreeSeconds) {
    std::vector<std::pair<std::string, double>> timed;
    // Stamps each line with game time, which logCount() can't tell. It is the same clock as
    // lastKill, so the two can be subtracted.
    engine::log::setSink([this, &timed](engine::log::Level, std::string_view m) {
        timed.emplace_back(std::string(m), engine().time().timeExact());
    });
    enter(Mod::kapai, 1, 2);
    ASSERT_EQ(play(true, 900), Result::victory);
    // Stays at -1 if the line never comes, which then fails the time checks.
    double shake = -1, shown = -1;
    for (const auto& [line, at] : timed) {
        if (line == "胜利胜1111111111111111111111111111") shake = at;
        if (line == kVictoryLog) shown = at;
    }
    EXPECT_NEAR(shake - lastKill, 0.4, 0.05);
    // 0.4 s of shake plus the three-second delay. The tolerance of 0.05 s is three frames at 60 a
    // second.
    EXPECT_NEAR(shown - lastKill, 3.4, 0.05);
}

TEST_F(BattleTest, KillCoinOfAMonsterPaysOnArrival) {
    enter(Mod::kapai, 1, 3);
    for (int i = 0; i < 600 && spm()->guaiStructList.empty(); ++i) stepFrames(1);
    ASSERT_FALSE(spm()->guaiStructList.empty());
    engine::GameObject* g = spm()->guaiStructList.front().obj.get();
    // Copied before the kill, while the monster still exists.
    const int price = g->getComponent<GuaiBase>()->priceZhao;
    ASSERT_GT(price, 0);
    const int before = sd->zhaoGold;
    const int energy = sd->douNum;
    // A monster that has just appeared may stand beyond the default reach of 9.
    reach = 100;
    killAll();
    stepFrames(1);
    // At least one, not exactly one, because killAll() may have hit several monsters; the same
    // goes for the coins below. Energy is paid at once, coins only on arrival.
    EXPECT_GE(sd->douNum, energy + 1);
    EXPECT_EQ(sd->zhaoGold, before);  // the coin is still on its way
    stepSeconds(4);
    EXPECT_GE(sd->zhaoGold, before + price);
}

TEST_F(BattleTest, SpeedButtonAndPauseInTheBattle) {
    enter(Mod::kapai, 1, 3);
    auto speed = [this] { return static_cast<float>(engine().time().timeScale()); };
    // The battle runs at 1 with 1.2 stored: every press changes what it runs at.
    const float cycle[] = {1.5f, 2, 1};
    for (float want : cycle) {
        tapUi("Canvas/PanelTop/ButtonSpeed");
        EXPECT_FLOAT_EQ(speed(), want);
        EXPECT_FLOAT_EQ(sd->timescal, want);
    }
    // Leaves the speed at 1.5 so that the resume has something to restore; at 1, a plain reset to
    // normal speed would pass as well.
    tapUi("Canvas/PanelTop/ButtonSpeed");  // 1.5
    tapUi("Canvas/PanelTop/ButtonPause");
    EXPECT_EQ(speed(), 0);
    const double t = engine().time().timeExact();
    stepFrames(30);
    // Frames go on during the pause, but game time must not move at all.
    EXPECT_DOUBLE_EQ(engine().time().timeExact(), t);
    tapUi("Canvas/PanelPause/ButtonResume");
    EXPECT_FLOAT_EQ(speed(), 1.5f);
}

TEST_F(BattleTest, ReplayOfAClearedLevelAddsNoStar) {
    SaveData& sv = sd->mysaveData;
    // Already past level 2, so winning it again must not raise this value or add a star.
    sv.unlock_sc1_lv1 = 3;
    sv.unlock_sc1_lv2.assign(25, 0);
    const int stars = sv.xingNum;
    sd->ifGameNew = false;
    enter(Mod::basic, 1, 2);
    EXPECT_EQ(play(true, 900), Result::victory);
    EXPECT_EQ(sv.xingNum, stars);
    EXPECT_EQ(sv.unlock_sc1_lv1, 3);
    EXPECT_EQ(sv.unlock_sc1_lv2[1], 1);  // the hard difficulty opens
    EXPECT_FALSE(sd->ifShowXianEff);
}

TEST_F(BattleTest, CardModeRunsToVictoryWithoutPerks) {
    sd->lsDrop = {CommonSet::getGood(3, 0, 1), CommonSet::getGood(1, 0, 100), CommonSet::getGood(2, 0, 5)};
    enter(Mod::kapai, 1, 9);
    EXPECT_EQ(play(true, 900), Result::victory);
    // pickPerk() counts each pick it makes, so 0 means that this mode never stopped for a choice.
    EXPECT_EQ(perks, 0);
    EXPECT_GT(elapsed, 10);  // the waves come on their delays
    EXPECT_EQ(logCount(kVictoryLog), 1);
}

TEST_F(BattleTest, UndefendedCrystalFallsAndTheBattleIsLostOnce) {
    sd->lsDrop = {CommonSet::getGood(3, 0, 2), CommonSet::getGood(1, 0, 1000), CommonSet::getGood(2, 0, 50)};
    SaveData& sv = sd->mysaveData;
    const int gold0 = sv.getGold();
    enter(Mod::basic, 1, 2);
    // An idle player whose crystal does not shoot and who takes no crystal skill.
    crystal()->gongRange = 0;
    commonPerks = true;
    const Result r = play(false, 900);
    ASSERT_EQ(r, Result::defeat);
    EXPECT_LE(crystal()->sj_life_now, 0);
    EXPECT_TRUE(crystal()->isdead);
    EXPECT_EQ(logCount(kVictoryLog), 0);
    SuccedMgr* succ = ui()->uiSuccess->getComponent<SuccedMgr>();
    const int wave = sd->nowWave;
    // nowWave includes the wave being fought, so only wave - 1 are done: a loss in wave 1 pays
    // nothing, one in wave 3 of 5 pays 2 / 5 of 1000 = 400. The cast cuts off any fraction.
    if (wave > 1)
        EXPECT_EQ(sv.getGold() - gold0, static_cast<int>(static_cast<float>(wave - 1) / static_cast<float>(sd->allWave) * 1000));
    else
        EXPECT_EQ(sv.getGold(), gold0);
    EXPECT_FLOAT_EQ(succ->rewardPer, wave > 1 ? static_cast<float>(wave - 1) / static_cast<float>(sd->allWave) : 0);
    const int paid = sv.getGold();
    stepSeconds(10);  // no victory follows the defeat, nothing is paid twice
    EXPECT_EQ(result(), Result::defeat);
    EXPECT_EQ(logCount(kVictoryLog), 0);
    EXPECT_EQ(sv.getGold(), paid);
}

TEST_F(BattleTest, DefeatInALaterWavePaysTheShareOfTheWavesDone) {
    sd->lsDrop = {CommonSet::getGood(3, 0, 2), CommonSet::getGood(1, 0, 1000), CommonSet::getGood(2, 0, 50)};
    SaveData& sv = sd->mysaveData;
    const int gold0 = sv.getGold();
    const int zuan0 = sv.getZuan();
    const int sk0 = sv.getSkup();
    commonPerks = true;
    enter(Mod::basic, 1, 2);
    crystal()->gongRange = 0;
    // Defend the first two waves, then stop.
    for (int i = 0; i < 600 && sd->nowWave < 3; ++i) play(true, 0.5);
    // Also catches a battle lost too early, in which case play() returns at once and the wave
    // stays below 3.
    ASSERT_EQ(sd->nowWave, 3);
    ASSERT_EQ(play(false, 900), Result::defeat);
    const float share = static_cast<float>(sd->nowWave - 1) / static_cast<float>(sd->allWave);
    EXPECT_FLOAT_EQ(ui()->uiSuccess->getComponent<SuccedMgr>()->rewardPer, share);
    // Gold and zuan are scaled and cut to whole numbers. With five waves the share would be 0.4,
    // giving 400 and 20.
    EXPECT_EQ(sv.getGold() - gold0, static_cast<int>(share * 1000));
    EXPECT_EQ(sv.getZuan() - zuan0, static_cast<int>(share * 50));
    EXPECT_EQ(sv.getSkup() - sk0, 2);  // the special item in full
}

}  // namespace
