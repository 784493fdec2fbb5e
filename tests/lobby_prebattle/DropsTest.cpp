// The drop list of a level, its preview, the start mode, the sweep and the
// ticket video.
#include <gtest/gtest.h>

#include "core/CommonSet.h"
#include "core/PicsCoins.h"
#include "engine/Random.h"
#include "tests/lobby_prebattle/PrebattleFixture.h"
#include "tests/support/CaseName.h"

namespace {

// A table amount, the multiplier applied to it, and the whole number that has to come out.
struct ScaleCase {
    int amount;
    float mult;
    int expected;
};

class ScaleDrop : public ::testing::TestWithParam<ScaleCase> {};

// The fraction is cut off, not rounded: 19 x 0.1 is 1.9 and gives 1. The precision matters too:
// 0.11f lies just below 0.11, so 1000 x 0.11f is 110 as a float, while a product in double would
// be 109.9999994 and be cut to 109.
TEST_P(ScaleDrop, SinglePrecisionTruncated) {
    const ScaleCase& c = GetParam();
    EXPECT_EQ(WarConfig::scaleDrop(c.amount, c.mult), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Multipliers, ScaleDrop,
                         ::testing::Values(ScaleCase{1234, 1.0f, 1234}, ScaleCase{1234, 0.1f, 123},
                                           ScaleCase{1000, 1.1f, 1100}, ScaleCase{1000, 0.11f, 110},
                                           ScaleCase{1000, 1.2f, 1200}, ScaleCase{1000, 0.12f, 120},
                                           ScaleCase{0, 1.2f, 0}, ScaleCase{19, 0.1f, 1}),
                         CaseName{});

// Opens both chapters up to level 30 and gives the tests access to the level table, the lists of
// the harder difficulties and the save file.
class Drops : public PrebattleTest {
protected:
    void SetUp() override {
        PrebattleTest::SetUp();
        unlockHeroes({HT::Qishi}, {HT::Qishi, HT::Nobody, HT::Nobody});
        sd->mysaveData.unlock_sc1_lv1 = 30;
        sd->mysaveData.unlock_sc2_lv1 = 30;
    }
    // Level rows are keyed by scene x 1000 + round, so chapter 2 level 31 is row 2031.
    int cell(int scene, int round, const char* key) {
        return CommonSet::strToInt(sd->getRdData(scene * 1000 + round, key));
    }
    // Returns the saved list itself, not a copy, so a test can write a level's state before the
    // page reads it. Every scene other than 1 is taken as chapter 2.
    std::vector<int>& list(int scene, bool hell) {
        SaveData& sv = sd->mysaveData;
        if (scene == 1) return hell ? sv.unlock_sc1_lv3 : sv.unlock_sc1_lv2;
        return hell ? sv.unlock_sc2_lv3 : sv.unlock_sc2_lv2;
    }
    // The sweep's saved record as read back from the file.
    SaveData savedRecord() {
        // Pending changes are written out first. If the file is missing, the check has already
        // failed and an empty record only lets the test end normally.
        EXPECT_TRUE(sd->flushSave());
        auto text = dataFile("saveDat1020.json");
        EXPECT_TRUE(text.has_value());
        return text ? SaveData::fromJson(*text) : SaveData{};
    }
};

// One level and difficulty with its state. On normal, ifNew tells a first clear from a replay; on
// the two harder ones the list entry does, where 1 is still to be won and 2 is won.
struct MultCase {
    const char* name;
    int scene, round;
    GameData::EasyLv degree;
    bool ifNew;
    int entry;  // the level's entry in the difficulty's list
    float mult;
    bool fought;
};

class DropMultipliers : public Drops, public ::testing::WithParamInterface<MultCase> {};

TEST_P(DropMultipliers, GoldAndDiamondsFollowDifficultyAndFirstClear) {
    const MultCase& c = GetParam();
    if (c.degree != GameData::EasyLv::com) {
        auto& l = list(c.scene, c.degree == GameData::EasyLv::diyu);
        // The list has to reach this level before it is indexed. The entry for level 6 is at index
        // 5.
        ASSERT_GE(static_cast<int>(l.size()), c.round);
        l[static_cast<std::size_t>(c.round - 1)] = c.entry;
    }
    open(c.scene, c.round, Mod::basic, c.ifNew);
    // The page has just been opened on normal, so a harder case switches over here, and that has
    // to build the drop list again.
    if (c.degree == GameData::EasyLv::hard) wc->clDegNan();
    if (c.degree == GameData::EasyLv::diyu) wc->clDegDiyu();
    const auto& drops = sd->lsDrop;
    ASSERT_GE(drops.size(), 2u);
    // Gold and diamonds are the last two entries, so they are counted from the end whatever stands
    // before them.
    const goodData& gold = drops[drops.size() - 2];
    const goodData& zuan = drops.back();
    EXPECT_EQ(gold.goodId, 1);
    EXPECT_EQ(zuan.goodId, 2);
    EXPECT_EQ(gold.count, WarConfig::scaleDrop(cell(c.scene, c.round, "drop_coin"), c.mult));
    EXPECT_EQ(zuan.count, WarConfig::scaleDrop(cell(c.scene, c.round, "drop_gem"), c.mult));
    // With tickets in hand, a level already won is offered for a sweep and one still to be won is
    // fought.
    EXPECT_EQ(wc->ifSaod, !c.fought);  // five tickets on a new save
}

using D = GameData::EasyLv;
// A replay pays a tenth of the first clear: 1.0 against 0.1 on normal, 1.1 against 0.11 on hard
// and 1.2 against 0.12 on hell. The last two rows use chapter 2 levels above 30.
INSTANTIATE_TEST_SUITE_P(
    Levels, DropMultipliers,
    ::testing::Values(MultCase{"NormalFirst", 1, 3, D::com, true, 0, 1.0f, true},
                      MultCase{"NormalReplay", 1, 3, D::com, false, 0, 0.1f, false},
                      MultCase{"HardFirst", 1, 6, D::hard, false, 1, 1.1f, true},
                      MultCase{"HardWon", 1, 6, D::hard, false, 2, 0.11f, false},
                      MultCase{"HellFirst", 1, 6, D::diyu, false, 1, 1.2f, true},
                      MultCase{"HellWon", 1, 6, D::diyu, false, 2, 0.12f, false},
                      MultCase{"ChapterTwoLateHard", 2, 31, D::hard, false, 1, 1.1f, true},
                      MultCase{"ChapterTwoLateHell", 2, 35, D::diyu, false, 2, 0.12f, false}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(Drops, FirstDropFollowsTheLevelsDropType) {
    struct Kind {
        int type, goodId;
    };
    // Pairs of the table's drop type and the kind of good it turns into.
    const Kind kinds[] = {{1, 3}, {2, 7}, {3, 15}, {4, 6}, {5, 4}};
    for (const Kind& k : kinds) {
        // The first level of the kind, in chapter 1 or else chapter 2.
        int scene = 0, round = 0;
        // The search stops at the first match through the round == 0 conditions in both loops. It
        // covers 25 levels of chapter 1 and 35 of chapter 2.
        for (int sc = 1; sc <= 2 && round == 0; ++sc)
            for (int r = 1; r <= (sc == 1 ? 25 : 35) && round == 0; ++r)
                if (cell(sc, r, "drop_type") == k.type) {
                    scene = sc;
                    round = r;
                }
        ASSERT_NE(round, 0) << "no level drops type " << k.type;
        const int n = cell(scene, round, "drop_number");
        // The second number is the equipment or material chance in percent, which rises by 5 with
        // each difficulty.
        for (auto [deg, perc] : {std::pair{0, 20}, std::pair{1, 25}, std::pair{2, 30}}) {
            // The level and difficulty are set directly and the list is built without opening the
            // page, so no difficulty has to be unlocked for this level.
            sd->sceneNum = scene;
            sd->roundNum = round;
            sd->degree = static_cast<D>(deg);
            wc->setLsDrop(0, 0);
            ASSERT_EQ(sd->lsDrop.size(), 3u) << "level " << round;
            const goodData& first = sd->lsDrop[0];
            EXPECT_EQ(first.goodId, k.goodId) << "type " << k.type;
            // For types 1 and 5 drop_number is an amount. For the others it is the id of the good,
            // of which one piece drops.
            const bool countIsN = k.type == 1 || k.type == 5;
            EXPECT_EQ(first.count, countIsN ? n : 1);
            EXPECT_EQ(first.secId, countIsN ? 0 : n);
            if (k.type == 2 || k.type == 3) {
                EXPECT_EQ(first.perc, perc);
            }
        }
    }
}

// A normal list has three entries: the first drop, gold and diamonds. Stage 3 on hell has a single
// entry of luck coins, so the preview must hide the gold and diamond fields, which would have no
// entry to read.
TEST_F(Drops, PreviewShowsTheListAndHidesGoldForTheSingleLuckEntry) {
    open(1, 3, Mod::basic, false);
    wc->setDrop();
    EXPECT_TRUE(engine::isShown(wc->dropGold));
    EXPECT_EQ(engine::labelText(wc->dropGold), "x" + std::to_string(sd->lsDrop[1].count));
    EXPECT_EQ(engine::labelText(wc->dropZuan), "x" + std::to_string(sd->lsDrop[2].count));

    // The harder difficulties of stage 3 are opened in the save before the page is, so that the
    // switch to hell is accepted.
    sd->mysaveData.degreeTz3 = 2;
    open(9, 3, Mod::basic, true);
    wc->clDegDiyu();
    ASSERT_EQ(sd->lsDrop.size(), 1u);
    EXPECT_EQ(sd->lsDrop[0].goodId, 16);
    EXPECT_EQ(sd->lsDrop[0].count, 3);
    EXPECT_FALSE(engine::isShown(wc->dropGold));
    EXPECT_FALSE(engine::isShown(wc->dropZuan));
    EXPECT_EQ(engine::pictureOf(wc->dropFirst), GameData::uiPos_coin_lucky);
    EXPECT_EQ(engine::labelText(wc->txtNum), "x3");

    // Another stage with the full list follows, to show that the hidden gold field comes back.
    open(9, 4, Mod::basic, true);
    EXPECT_EQ(sd->lsDrop.size(), 3u);
    EXPECT_TRUE(engine::isShown(wc->dropGold));
}

TEST_F(Drops, EquipmentPreviewShowsItsChance) {
    sd->sceneNum = 1;
    sd->roundNum = 2;
    // A list made by hand fixes the piece and its chance, so the preview is checked without
    // relying on a level that drops equipment.
    sd->lsDrop = {goodData{}, goodData{}, goodData{}};
    sd->lsDrop[0].setInsBox(7, 3, 1);
    sd->lsDrop[0].perc = 25;
    wc->setDrop();
    EXPECT_TRUE(engine::isShown(wc->txtPer));
    EXPECT_EQ(engine::labelText(wc->txtPer), "掉率25%");
    EXPECT_EQ(engine::pictureOf(wc->dropFirst), CommonSet::getEquipLogo(3));
}

// A challenge stage and difficulty with its fixed amounts. The id of the first drop is random and
// is therefore checked by range, not listed here.
struct ChallengeCase {
    int round;
    D degree;
    int firstKind, firstCount, gold, zuan;
};

class ChallengeDrops : public Drops, public ::testing::WithParamInterface<ChallengeCase> {};

TEST_P(ChallengeDrops, TableOfStagesAndDifficulties) {
    const ChallengeCase& c = GetParam();
    // The first drop's id is drawn anew each time, so the list is built 20 times to try the range
    // on more than one draw.
    for (int rep = 0; rep < 20; ++rep) {
        sd->sceneNum = 9;
        sd->roundNum = c.round;
        sd->degree = c.degree;
        wc->setLsDrop(0, 0);
        ASSERT_EQ(sd->lsDrop.size(), 3u);
        const goodData& first = sd->lsDrop[0];
        EXPECT_EQ(first.goodId, c.firstKind);
        EXPECT_EQ(first.count, c.firstCount);
        // The highest id allowed: 19 for kind 6, and for kind 5 it is 10, or 8 on hard. The lowest
        // is 1 for both.
        const int top = c.firstKind == 6 ? 19 : (c.degree == D::hard ? 8 : 10);
        EXPECT_GE(first.secId, 1);
        EXPECT_LE(first.secId, top);
        EXPECT_EQ(sd->lsDrop[1].count, c.gold);
        EXPECT_EQ(sd->lsDrop[2].count, c.zuan);
        EXPECT_FALSE(wc->ifSaod);
    }
}

// The first drop's count depends on the difficulty alone: 5, 7 or 10. Stage 3 is left out because
// its hell list has one entry and not three.
INSTANTIATE_TEST_SUITE_P(
    Stages, ChallengeDrops,
    ::testing::Values(ChallengeCase{1, D::com, 5, 5, 6000, 200}, ChallengeCase{1, D::hard, 5, 7, 8000, 300},
                      ChallengeCase{1, D::diyu, 5, 10, 10000, 400}, ChallengeCase{2, D::com, 6, 5, 10000, 200},
                      ChallengeCase{2, D::diyu, 6, 10, 14000, 400}, ChallengeCase{4, D::hard, 6, 7, 24000, 300},
                      ChallengeCase{4, D::diyu, 6, 10, 30000, 400}),
    CaseName{});

TEST_F(Drops, SweepPaysTheListUsesATicketAndSavesEverything) {
    SaveData& sv = sd->mysaveData;
    sv.saoNum = 2;
    open(1, 3, Mod::basic, false);  // a replay on normal
    ASSERT_TRUE(wc->ifSaod);
    EXPECT_TRUE(engine::isShown(wc->txtSaod));
    EXPECT_FALSE(engine::isShown(wc->txtStart));
    EXPECT_EQ(engine::labelText(wc->txtSaoNum), "2");
    // A copy, so the sums expected after the second sweep do not depend on what the page does with
    // its own list in between.
    const std::vector<goodData> drops = sd->lsDrop;
    const int gold0 = sv.getGold(), zuan0 = sv.getZuan();

    wc->mainBattleClick();
    EXPECT_TRUE(engine::isShown(wc->showGet));
    EXPECT_EQ(sv.getGold(), gold0 + drops[1].count);
    EXPECT_EQ(sv.getZuan(), zuan0 + drops[2].count);
    EXPECT_EQ(sv.saoNum, 1);
    EXPECT_EQ(engine::labelText(wc->txtSaoNum), "1");
    EXPECT_TRUE(wc->ifSaod);
    // The amount is written at once, but the field itself stays hidden until its turn in the
    // reveal, which is over after 0.7 seconds.
    EXPECT_EQ(engine::labelText(wc->drop2), std::to_string(drops[1].count));
    EXPECT_FALSE(engine::isShown(wc->drop2));
    stepSeconds(0.7);
    EXPECT_TRUE(engine::isShown(wc->drop2));
    EXPECT_TRUE(engine::isShown(wc->drop3));

    // Compared with the live record after the first sweep, so payment and ticket use are both
    // shown to reach the file.
    const SaveData onDisk = savedRecord();
    EXPECT_EQ(onDisk.getGold(), sv.getGold());
    EXPECT_EQ(onDisk.getZuan(), sv.getZuan());
    EXPECT_EQ(onDisk.saoNum, 1);

    // The last ticket: paid, the count shows 0 and the button fights again.
    wc->mainBattleClick();
    EXPECT_EQ(sv.saoNum, 0);
    EXPECT_EQ(engine::labelText(wc->txtSaoNum), "0");
    EXPECT_FALSE(wc->ifSaod);
    EXPECT_TRUE(engine::isShown(wc->txtStart));
    EXPECT_EQ(sv.getGold(), gold0 + 2 * drops[1].count);
    EXPECT_EQ(savedRecord().saoNum, 0);
    // The button fights again from now on, but the click that used the last ticket must not start
    // a battle as well.
    EXPECT_EQ(activeScene(), "");
}

TEST_F(Drops, SweptFirstDropIsGrantedAndSaved) {
    SaveData& sv = sd->mysaveData;
    sv.saoNum = 1;
    open(1, 3, Mod::basic, false);
    // The entry is replaced after the page has opened, because opening builds the list. Kind 3 is
    // skill stones, so the gain can be read from one counter.
    sd->lsDrop[0] = goodData{};
    sd->lsDrop[0].setInsBox(3, 0, 4);
    const int stones = sv.getSkup();
    wc->mainBattleClick();
    EXPECT_EQ(sv.getSkup(), stones + 4);
    EXPECT_EQ(engine::labelText(wc->drop1), "x4");
    stepSeconds(0.7);
    EXPECT_TRUE(engine::isShown(wc->drop1));
    EXPECT_EQ(savedRecord().getSkup(), stones + 4);
}

TEST_F(Drops, EquipmentChanceDecidesWhetherTheFirstDropIsWon) {
    SaveData& sv = sd->mysaveData;
    // A chance of 20 wins on the rolls 0 to 20 of 0 to 99.
    for (auto [roll, won] : {std::pair{20, true}, std::pair{21, false}, std::pair{0, true}, std::pair{99, false}}) {
        sv.saoNum = 3;
        open(1, 3, Mod::basic, false);
        sd->lsDrop[0] = goodData{};
        sd->lsDrop[0].setInsBox(7, 3, 1);
        sd->lsDrop[0].perc = 20;
        // Crystals for the other two entries: paying them draws nothing, so the
        // chance is the sweep's first draw.
        for (std::size_t i : {1u, 2u}) {
            sd->lsDrop[i] = goodData{};
            sd->lsDrop[i].goodId = 4;
            sd->lsDrop[i].count = 1;
        }
        // Looks at the next roll through a second generator given the same state, so the game's
        // own generator does not move.
        const auto nextRoll = [&] {
            engine::Random probe;
            probe.setState(engine().random().state());
            return probe.range(0, 100);
        };
        // Draws from the game's generator until the wanted value comes next. With 100 possible
        // values, 5000 draws are ample, and the assertion below catches a miss.
        for (int i = 0; i < 5000 && nextRoll() != roll; ++i) engine().random().range(0, 100);
        ASSERT_EQ(nextRoll(), roll);
        const int before = CommonSet::getEquipSata(3);
        wc->mainBattleClick();
        EXPECT_EQ(CommonSet::getEquipSata(3), before + (won ? 1 : 0)) << "roll " << roll;
        stepSeconds(0.7);
        // A lost roll grants nothing and also leaves the first field hidden after the whole
        // reveal.
        EXPECT_EQ(engine::isShown(wc->drop1), won);
    }
}

TEST_F(Drops, AListTheSweepCannotPayUsesNoTicket) {
    SaveData& sv = sd->mysaveData;
    sv.saoNum = 2;
    open(1, 3, Mod::basic, false);
    ASSERT_TRUE(wc->ifSaod);
    // Without its third entry the list has no diamonds to pay, so the sweep has to be refused as a
    // whole: no ticket, no gold, no reward panel.
    sd->lsDrop.resize(2);
    const int gold0 = sv.getGold();
    // A job that has no record yet counts as 0, so the comparison afterwards works with or without
    // one.
    const int job12 = sd->getJobDt(12) ? sd->getJobDt(12)->fishNum : 0;
    wc->mainBattleClick();
    EXPECT_EQ(sv.saoNum, 2);
    EXPECT_EQ(sv.getGold(), gold0);
    EXPECT_FALSE(engine::isShown(wc->showGet));
    EXPECT_EQ(sd->getJobDt(12) ? sd->getJobDt(12)->fishNum : 0, job12);
}

TEST_F(Drops, NoTicketFightsAndTheTicketVideoAddsFive) {
    SaveData& sv = sd->mysaveData;
    sv.saoNum = 0;
    sv.qySaoVd.numOpen = 0;
    open(1, 3, Mod::basic, false);
    EXPECT_FALSE(wc->ifSaod);
    EXPECT_TRUE(engine::isShown(wc->txtStart));
    EXPECT_TRUE(engine::isShown(wc->btnSaoVedio));

    // The reward is handed over directly, without playing a video. It adds five tickets, counts
    // one use and switches the open page from fighting to sweeping.
    engine().find("uiTools")->getComponent<UiTools>()->dobyReward(1);
    EXPECT_EQ(sv.saoNum, 5);
    EXPECT_EQ(sv.qySaoVd.numOpen, 1);
    EXPECT_EQ(engine::labelText(wc->txtSaoNum), "5");
    EXPECT_TRUE(wc->ifSaod);
    EXPECT_TRUE(engine::isShown(wc->txtSaod));
    // Shown again while uses remain.
    EXPECT_EQ(engine::isShown(wc->btnSaoVedio), sv.qySaoVd.numOpen < sv.qySaoVd.numMax);
    EXPECT_EQ(savedRecord().saoNum, 5);

    // Out of video uses: the button stays hidden.
    sv.qySaoVd.numOpen = sv.qySaoVd.numMax;
    sv.saoNum = 0;
    open(1, 3, Mod::basic, false);
    EXPECT_FALSE(engine::isShown(wc->btnSaoVedio));
}

TEST_F(Drops, ChallengeStageThreeSweepPaysLuckCoinsAndFinishesTheStage) {
    SaveData& sv = sd->mysaveData;
    sv.degreeTz3 = 2;
    // State 3 is the one in which the stage can be swept; paying it out moves the state to 4,
    // which is finished.
    sv.stateTz3 = 3;
    open(9, 3, Mod::basic, false);
    wc->clDegDiyu();
    // A re-opened stage is fought by default; its sweep mode is set by the stage state.
    wc->upSao(false);
    ASSERT_TRUE(wc->ifSaod);
    EXPECT_EQ(engine::labelText(wc->txtStart), "扫 荡");
    const int luck = sv.luckGold;
    wc->mainBattleClick();
    // The stage pays its single entry of 3 luck coins, and the third reward field shows it, not
    // the first.
    EXPECT_EQ(sv.luckGold, luck + 3);
    EXPECT_EQ(sv.stateTz3, 4);
    EXPECT_EQ(engine::labelText(wc->txtStart), "已完成");
    EXPECT_EQ(engine::labelText(wc->drop3), "x3");
    stepSeconds(0.4);
    EXPECT_TRUE(engine::isShown(wc->drop3));
    const SaveData onDisk = savedRecord();
    EXPECT_EQ(onDisk.luckGold, luck + 3);
    EXPECT_EQ(onDisk.stateTz3, 4);

    // A finished stage neither sweeps nor fights again.
    wc->mainBattleClick();
    EXPECT_EQ(sv.luckGold, luck + 3);
    stepFrames(1);
    EXPECT_EQ(activeScene(), "");
}

// Each grant goes through getGood on its own, and the counters are compared with values read
// beforehand, so what a new save starts with does not matter.
TEST_F(Drops, GrantsByKind) {
    SaveData& sv = sd->mysaveData;
    struct Grant {
        int kind, secId, count;
    };
    const int gold = sv.getGold(), zuan = sv.getZuan(), stones = sv.getSkup();
    const int crystals = sv.crystlNum, luck = sv.luckGold;
    // Cards 12 and 17 are both noted because shards of card 17 are paid to card 12: five go there
    // and card 17 stays unchanged. Card 3 shows the usual case.
    const int shards12 = sv.cardMsg(12)->sp, shards17 = sv.cardMsg(17)->sp, shards3 = sv.cardMsg(3)->sp;
    const int cards = sv.heroMsg(HT::Fashi)->card_num;
    const int mat = CommonSet::getCaidSata(2), eq = CommonSet::getEquipSata(11);
    // Each row is kind, id and count. Kinds 13, 14 and 99 carry 50 each, which would show in the
    // exact sums below if they were paid into one of those counters.
    for (const Grant& g : {Grant{1, 0, 10}, Grant{2, 0, 11}, Grant{3, 0, 12}, Grant{4, 0, 13}, Grant{5, 4, 3},
                           Grant{6, 17, 5}, Grant{6, 3, 2}, Grant{10, 11, 2}, Grant{15, 2, 9}, Grant{16, 0, 4},
                           Grant{13, 0, 50}, Grant{14, 0, 50}, Grant{99, 0, 50}}) {
        goodData gd;
        gd.setInsBox(g.kind, g.secId, g.count);
        wc->getGood(gd);
    }
    EXPECT_EQ(sv.getGold(), gold + 10);
    EXPECT_EQ(sv.getZuan(), zuan + 11);
    EXPECT_EQ(sv.getSkup(), stones + 12);
    EXPECT_EQ(sv.crystlNum, crystals + 13);
    EXPECT_EQ(sv.heroMsg(HT::Fashi)->card_num, cards + 3);
    EXPECT_EQ(sv.cardMsg(12)->sp, shards12 + 5);  // card 17's shards go to card 12
    EXPECT_EQ(sv.cardMsg(17)->sp, shards17);
    EXPECT_EQ(sv.cardMsg(3)->sp, shards3 + 2);
    EXPECT_EQ(CommonSet::getEquipSata(11), eq + 2);
    EXPECT_EQ(CommonSet::getCaidSata(2), mat + 1);  // one piece whatever the count
    EXPECT_EQ(sv.luckGold, luck + 4);
    EXPECT_TRUE(sd->savePending());
}

}  // namespace
