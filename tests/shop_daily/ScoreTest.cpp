// Achievements: the re-counts on opening and closing, the payouts of 100, 200
// and 300 diamonds, the chapter and relic counts, and the save across a restart.
#include <string>
#include <vector>

#include "shop/scoreMgr.h"
#include "tests/shop_daily/DailyFixture.h"
#include "tests/support/CaseName.h"

namespace {

using HT = GameData::HeroType;

class ScoreTest : public DailyTest {
protected:
    void openScores() { open("chengjiu", "btnChengjiu"); }
    const scoreData& rec(int id) { return sd->mysaveData.lsScore.at(static_cast<std::size_t>(id - 1)); }
    std::string row(int id) { return "Canvas/chengjiu/scrView/content/score" + std::to_string(id); }
    std::string caption(int id) { return text(row(id) + "/btnGet/Text"); }
    std::string progress(int id) { return text(row(id) + "/counts/txtFish") + "/" + text(row(id) + "/counts/txtNeed"); }
};

TEST_F(ScoreTest, ANewSaveShowsTwoOfThreeHeroes) {
    openAt(engine::DateTime(2026, 12, 18, 9, 30, 0));
    openScores();
    ASSERT_TRUE(onScreen("chengjiu"));
    EXPECT_EQ(progress(1), "2/3");
    EXPECT_EQ(caption(1), "进行中");
    EXPECT_EQ(text(row(1) + "/txtShow"), "获取3名英雄");
    EXPECT_EQ(text(row(1) + "/txtZuan"), "100");
}

TEST_F(ScoreTest, HeroUnlocksPayOneHundredTwoHundredAndThreeHundredOnce) {
    openAt(engine::DateTime(2026, 12, 18, 9, 30, 0));
    for (HT h : {HT::Qishi, HT::Tianlong, HT::Dilong, HT::Fashi, HT::Jujishou, HT::Tiejuren, HT::Yuangu, HT::Zhongjian})
        sd->mysaveData.heroMsg(h)->unLock = true;
    openScores();
    EXPECT_TRUE(badges()->btnChengTan->activeSelf());
    const int pay[3] = {100, 200, 300};
    for (int id = 1; id <= 3; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(caption(id), "获取");
        const int zuan = sd->mysaveData.getZuan();
        tapUi(row(id) + "/btnGet");
        stepFrames(1);
        EXPECT_EQ(sd->mysaveData.getZuan(), zuan + pay[id - 1]);
        EXPECT_EQ(caption(id), "已完成");
        EXPECT_TRUE(shown("Canvas/chengjiu/showGet"));
        tapUi("Canvas/chengjiu/showGet");
        stepFrames(1);
        tapUi(row(id) + "/btnGet");
        stepFrames(1);
        EXPECT_EQ(sd->mysaveData.getZuan(), zuan + pay[id - 1]) << "paid once";
    }
    EXPECT_FALSE(badges()->btnChengTan->activeSelf());
    restart();
    openScores();
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(rec(id).step, 2);
    EXPECT_EQ(caption(3), "已完成");
}

TEST_F(ScoreTest, ReopeningDoesNotCountTwice) {
    openAt(engine::DateTime(2026, 12, 18, 9, 30, 0));
    sd->mysaveData.heroMsg(HT::Qishi)->hero_lv = 100;
    for (int i = 0; i < 3; ++i) openScores();
    EXPECT_EQ(progress(8), "1/5");
    EXPECT_EQ(rec(7).step, 1);
    // Closing counts again too.
    sd->mysaveData.heroMsg(HT::Fashi)->hero_lv = 120;
    tapUi("Canvas/chengjiu/btnClose");
    stepFrames(1);
    EXPECT_EQ(rec(8).fishNum, 2);
}

struct CountCase {
    std::string name;
    std::function<void(SaveData&)> set;
    int id;
};

// Every piece the forge makes: all but the four base pieces.
std::vector<int> forgeable() {
    std::vector<int> ids;
    for (int id = 1; id <= 68; ++id)
        if (id != 1 && id != 2 && id != 35 && id != 52) ids.push_back(id);
    return ids;
}

class ScoreCounts : public ScoreTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ScoreCounts, CountsFromTheSaveMakeTheirAchievementClaimable) {
    openAt(engine::DateTime(2026, 12, 18, 9, 30, 0));
    openScores();
    const CountCase& c = GetParam();
    EXPECT_EQ(rec(c.id).step, 0);
    c.set(sd->mysaveData);
    openScores();
    EXPECT_EQ(rec(c.id).step, 1);
    EXPECT_EQ(caption(c.id), "获取");
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ScoreCounts,
    ::testing::Values(CountCase{"normal_chapter1", [](SaveData& s) { s.ifPassCom_1 = true; }, 18},
                      CountCase{"normal_chapter2", [](SaveData& s) { s.ifPassCom_2 = true; }, 19},
                      CountCase{"hard_chapter1", [](SaveData& s) { s.unlock_sc1_lv2[24] = 2; }, 20},
                      CountCase{"hard_chapter2", [](SaveData& s) { s.unlock_sc2_lv2[34] = 2; }, 21},
                      CountCase{"hell_chapter1", [](SaveData& s) { s.unlock_sc1_lv3[24] = 2; }, 22},
                      CountCase{"hell_chapter2", [](SaveData& s) { s.unlock_sc2_lv3[34] = 2; }, 23},
                      CountCase{"relic_top", [](SaveData& s) { s.heroMsg(HT::Qishi)->sts_lv = 6; }, 13},
                      CountCase{"skills_top",
                                [](SaveData& s) {
                                    SavedHeroMsg* m = s.heroMsg(HT::Fashi);
                                    m->skill_1_lv = m->skill_2_lv = m->skill_3_lv = 7;
                                },
                                11},
                      CountCase{"card_level_100", [](SaveData& s) { s.cardMsg(5)->lv = 100; }, 15},
                      CountCase{"every_piece_forged", [](SaveData& s) { s.lsZhuzao = forgeable(); }, 10}),
    CaseName{});

TEST_F(ScoreTest, HardLevelsBeforeTheLastDoNotCount) {
    openAt(engine::DateTime(2026, 12, 18, 9, 30, 0));
    sd->mysaveData.unlock_sc1_lv2[23] = 2;
    sd->mysaveData.unlock_sc1_lv2[24] = 1;
    openScores();
    EXPECT_EQ(rec(20).step, 0);
    EXPECT_EQ(progress(20), "0/1");
}

TEST_F(ScoreTest, OnePieceNeverForgedLeavesTheForgeAchievementOpen) {
    openAt(engine::DateTime(2026, 12, 18, 9, 30, 0));
    std::vector<int> ids = forgeable();
    ids.erase(ids.begin() + 10);
    ids.push_back(1);  // a base piece counts for nothing
    sd->mysaveData.lsZhuzao = ids;
    openScores();
    EXPECT_EQ(rec(10).step, 0);
    EXPECT_EQ(progress(10), "0/1");
}

}  // namespace
