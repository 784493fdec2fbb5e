// The level map: which rounds open, the mode of each node, drawing nodes,
// lines, rings and stars, the line pulse and the scroll offset.
#include <algorithm>
#include <vector>

#include "core/CommonSet.h"
#include "core/PicsLevelMap.h"
#include "lobby/WarConfig.h"
#include "lobby/xianEff.h"
#include "tests/lobby_shell/LobbyFixture.h"
#include "tests/support/CaseName.h"

namespace {

using Mod = GameData::RoundMod;

// Drives the level map through the lobby's UISetting and reads the outcome from the shared
// SingtonData and from the sprites, scales and active flags of the map's objects. A test typically
// writes progress into the save, opens the lobby, then chooses a round or draws a chapter and
// checks what changed. The helpers reach the map through ui(), so openLobby must have run before
// them. Rounds and lines are numbered from 1 in the tests and turned into list positions by ix,
// while the lists themselves are indexed from 0.
class MapTest : public LobbyTest {
protected:
    // Chooses a round on the map; true when it was handed to the pre-battle panel.
    bool choose(int chapter, int rd) {
        // Cleared first so that a true result can only come from this call; otherwise an earlier
        // successful choice would make a refused round look open.
        sd->ifBackRd = false;
        if (chapter == 1)
            ui()->ACl_Sc1_Rd(rd);
        else
            ui()->ACl_Sc2_Rd(rd);
        return sd->ifBackRd;
    }

    // showUI_rd takes no argument, so the chapter is handed over in sd->sceneNum.
    void draw(int chapter) {
        sd->sceneNum = chapter;
        ui()->showUI_rd();
    }

    const std::vector<engine::Ref<engine::Image>>& nodes(int c) { return c == 1 ? ui()->lsCry_sc1 : ui()->lsCry_sc2; }
    const std::vector<engine::Ref<engine::Image>>& lines(int c) {
        return c == 1 ? ui()->lsXian_sc1 : ui()->lsXian_sc2;
    }
    const std::vector<engine::Ref<engine::GameObject>>& rings(int c) {
        return c == 1 ? ui()->lsQuan_sc1 : ui()->lsQuan_sc2;
    }

    // Round and line numbers count from 1.
    static std::size_t ix(int n) { return static_cast<std::size_t>(n - 1); }
    // Compares against the lit logo of the round's own mode, so a node showing the lit logo of
    // another mode counts as unlit if the two logos differ. The round must lie within the chapter,
    // since the lists are indexed without a bounds check.
    bool nodeLit(int c, int rd) {
        return nodes(c)[ix(rd)]->sprite() == CommonSet::cryLogo_on(UISetting::modList(c)[ix(rd)]);
    }
    // Unlike rd, k counts from 0 because it is a child index: the tests use 0 for the normal
    // clear, 1 for hard and 2 for hell.
    bool starLit(int c, int rd, int k) {
        return nodes(c)[ix(rd)]->transform()->getChild(k)->gameObject()->getComponent<engine::Image>()->sprite() ==
               GameData::cry_xing_on;
    }
    bool lineLit(int c, int k) { return lines(c)[ix(k)]->sprite() == GameData::cry_xian_on; }
    // Line k joins rounds k and k + 1. Its y scale is the value the pulse animates: 0.5 for an
    // unlit line, 1 for a lit one at rest.
    float lineHeight(int c, int k) { return lines(c)[ix(k)]->transform()->localScale().y; }
    // Rounds whose ring shows.
    std::vector<int> ringsShown(int c) {
        // Numbers come out in ascending order, so a test can compare the whole list and thereby
        // also prove that no other ring shows. An active ring at index 4 is reported as 5.
        std::vector<int> out;
        for (std::size_t i = 0; i < rings(c).size(); ++i)
            if (rings(c)[i]->activeSelf()) out.push_back(static_cast<int>(i) + 1);
        return out;
    }
};

TEST_F(MapTest, StripsHoldEveryRoundWithLinesBetweenNeighbours) {
    openLobby();
    EXPECT_EQ(nodes(1).size(), 25u);
    EXPECT_EQ(nodes(2).size(), 35u);
    EXPECT_EQ(lines(1).size(), 24u);
    EXPECT_EQ(lines(2).size(), 34u);
    EXPECT_EQ(rings(1).size(), 25u);
    EXPECT_EQ(rings(2).size(), 35u);
    for (const auto& l : lines(1)) EXPECT_NE(l->getComponent<xianEff>(), nullptr);
}

// cleared and passed go into the save as unlock_sc1_lv1 and ifPassCom_1, rd is the round chosen,
// and opens and gameNew are the expected results.
struct OpenCase {
    int cleared;
    bool passed;
    int rd;
    bool opens;
    bool gameNew;
};

class ChapterOneOpenTest : public MapTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(ChapterOneOpenTest, RoundOpensWhenItsPredecessorIsCleared) {
    const OpenCase c = GetParam();
    openLobby();
    sd->mysaveData.unlock_sc1_lv1 = c.cleared;
    sd->mysaveData.ifPassCom_1 = c.passed;
    // 99 and chapter 2 are values that no valid choice in this test writes, so the checks below
    // prove that the call set the fields. For rounds 0 and 26 the 99 has to survive, although
    // sceneNum still changes to 1.
    sd->roundNum = 99;
    sd->sceneNum = 2;
    EXPECT_EQ(choose(1, c.rd), c.opens);
    EXPECT_EQ(sd->sceneNum, 1);
    EXPECT_EQ(sd->roundNum, (c.rd >= 1 && c.rd <= 25) ? c.rd : 99);
    // The new-game flag is compared only when the round opened, so the false in the closed rows
    // states no expectation.
    if (c.opens) {
        EXPECT_EQ(sd->ifGameNew, c.gameNew);
    }
}

// With 5 cleared, round 6 is next and opens as new, round 1 opens as a replay and round 7 stays
// closed. The row with 3 cleared and the passed flag set shows that the flag alone opens round 20,
// as a replay. Rounds 0 and 26 stay closed even in a passed chapter.
INSTANTIATE_TEST_SUITE_P(Progress, ChapterOneOpenTest,
                         ::testing::Values(OpenCase{0, false, 1, true, true}, OpenCase{0, false, 2, false, false},
                                           OpenCase{1, false, 2, true, true}, OpenCase{1, false, 3, false, false},
                                           OpenCase{5, false, 1, true, false}, OpenCase{5, false, 6, true, true},
                                           OpenCase{5, false, 7, false, false}, OpenCase{25, true, 25, true, false},
                                           OpenCase{3, true, 20, true, false}, OpenCase{25, true, 0, false, false},
                                           OpenCase{25, true, 26, false, false}),
                         CaseName{});

TEST_F(MapTest, ClosedChapterTwoOpensNoRound) {
    openLobby();
    // A fresh save holds -1 here, which means the chapter is closed; 0 would mean open with
    // nothing cleared. The loop below also tries one number beyond each end of the 35 rounds.
    ASSERT_EQ(sd->mysaveData.unlock_sc2_lv1, -1);
    for (int rd = 0; rd <= 36; ++rd) EXPECT_FALSE(choose(2, rd)) << rd;
}

TEST_F(MapTest, ChapterTwoOpensUpToTheNextRound) {
    openLobby();
    sd->mysaveData.unlock_sc2_lv1 = 10;
    // With 10 cleared, round 11 is the next one and counts as new, round 4 is a replay and round
    // 12 is still closed.
    EXPECT_TRUE(choose(2, 11));
    EXPECT_TRUE(sd->ifGameNew);
    EXPECT_TRUE(choose(2, 4));
    EXPECT_FALSE(sd->ifGameNew);
    EXPECT_FALSE(choose(2, 12));
    EXPECT_EQ(sd->roundNum, 12);  // a closed round still writes its number and mode
    // The count stays at 10, so it is the passed flag that opens round 35.
    sd->mysaveData.ifPassCom_2 = true;
    EXPECT_TRUE(choose(2, 35));
}

TEST_F(MapTest, EachNodeSetsItsMode) {
    openLobby();
    SaveData& sv = sd->mysaveData;
    // Every round has to be open, because the loop stops the test at the first choice that is
    // refused.
    sv.ifPassCom_1 = sv.ifPassCom_2 = true;
    sv.unlock_sc1_lv1 = 25;
    sv.unlock_sc2_lv1 = 35;
    const std::vector<int> fang1{4, 7, 10, 13, 17, 20, 24}, card1{9, 15, 22};
    const std::vector<int> fang2{2, 4, 8, 9, 11, 13, 14, 16, 18, 22, 24, 26, 28, 30, 32, 34, 35}, card2{5, 12, 20, 27};
    auto in = [](const std::vector<int>& l, int rd) { return std::find(l.begin(), l.end(), rd) != l.end(); };
    for (int c : {1, 2}) {
        const int rounds = c == 1 ? 25 : 35;
        for (int rd = 1; rd <= rounds; ++rd) {
            ASSERT_TRUE(choose(c, rd));
            // A round in neither list is expected to be basic. The lists differ by chapter: round
            // 9 is kapai in chapter 1 but fangxian in chapter 2. No round stands in both lists of
            // a chapter, so the order of the two lookups does not matter.
            const Mod want = in(c == 1 ? fang1 : fang2, rd)   ? Mod::fangxian
                             : in(c == 1 ? card1 : card2, rd) ? Mod::kapai
                                                              : Mod::basic;
            EXPECT_EQ(sd->roundMod, want) << "chapter " << c << " round " << rd;
        }
    }
}

TEST_F(MapTest, NewSaveShowsOnlyTheFirstRing) {
    openLobby();
    draw(1);
    EXPECT_EQ(ringsShown(1), std::vector<int>{1});
    for (int rd = 1; rd <= 25; ++rd) EXPECT_FALSE(nodeLit(1, rd)) << rd;
    for (int k = 1; k <= 24; ++k) EXPECT_FLOAT_EQ(lineHeight(1, k), 0.5f);
    draw(2);
    // The closed chapter has no next round, so not even its first ring shows.
    EXPECT_TRUE(ringsShown(2).empty());
    for (int rd = 1; rd <= 35; ++rd) EXPECT_FALSE(nodeLit(2, rd)) << rd;
}

TEST_F(MapTest, OneClearLightsTheFirstNodeAndLineAndRingsTheSecond) {
    sd->mysaveData.unlock_sc1_lv1 = 1;
    openLobby();
    draw(1);
    EXPECT_TRUE(nodeLit(1, 1));
    EXPECT_TRUE(starLit(1, 1, 0));
    EXPECT_FALSE(nodeLit(1, 2));
    EXPECT_TRUE(lineLit(1, 1));
    EXPECT_FLOAT_EQ(lineHeight(1, 1), 1);
    EXPECT_FALSE(lineLit(1, 2));
    EXPECT_EQ(ringsShown(1), std::vector<int>{2});
}

TEST_F(MapTest, PassedChapterOneIsFullyLitAndChapterTwoRingsItsFirstRound) {
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = 25;
    sv.ifPassCom_1 = true;
    // 0 opens chapter 2 with nothing cleared, which is why its first round gets a ring below.
    // Chapter 1 shows none, as it has no round left to clear.
    sv.unlock_sc2_lv1 = 0;
    openLobby();
    draw(1);
    EXPECT_TRUE(ringsShown(1).empty());
    for (int rd = 1; rd <= 25; ++rd) {
        EXPECT_TRUE(nodeLit(1, rd));
        EXPECT_TRUE(starLit(1, rd, 0));
    }
    for (int k = 1; k <= 24; ++k) EXPECT_TRUE(lineLit(1, k));
    draw(2);
    EXPECT_EQ(ringsShown(2), std::vector<int>{1});
}

TEST_F(MapTest, RingFollowsTheClearsWithOrWithoutThePulse) {
    sd->mysaveData.unlock_sc2_lv1 = 30;
    sd->mysaveData.ifPassCom_1 = true;
    openLobby();
    // A plain draw puts the ring on round 31 at once, as 30 rounds are cleared. The second half
    // reaches the same ring by way of the pulse.
    draw(2);
    EXPECT_EQ(ringsShown(2), std::vector<int>{31});

    sd->ifShowXianEff = true;
    ui()->scene_btn_2();  // the map open on chapter 2
    // Opening the map uses up the request, so the pulse plays once for each time the flag is set.
    EXPECT_FALSE(sd->ifShowXianEff);
    EXPECT_TRUE(ringsShown(2).empty());
    auto* pulse = lines(2)[29]->getComponent<xianEff>();
    ASSERT_TRUE(pulse->ifShan);
    stepSeconds(2.5);
    EXPECT_FALSE(pulse->ifShan);
    EXPECT_EQ(ringsShown(2), std::vector<int>{31});
    EXPECT_FLOAT_EQ(lineHeight(2, 30), 1);
}

TEST_F(MapTest, PulseSwingsSixTimesBeforeShowingTheRing) {
    sd->mysaveData.unlock_sc1_lv1 = 4;
    openLobby();
    sd->ifShowXianEff = true;
    ui()->scene_btn_1();
    auto* pulse = lines(1)[3]->getComponent<xianEff>();
    // The starting values lie outside the expected swing, top below it and low above it, so the
    // first frame measured replaces both.
    float top = 0, low = 10;
    int frames = 0;
    // The limit of 600 frames keeps a pulse that does not end from hanging the test; the assertion
    // after the loop then reports it.
    while (pulse->ifShan && frames < 600) {
        EXPECT_TRUE(ringsShown(1).empty());
        stepFrames(1);
        ++frames;
        const float h = lineHeight(1, 4);
        top = std::max(top, h);
        low = std::min(low, h);
    }
    ASSERT_FALSE(pulse->ifShan);
    EXPECT_GT(top, 2.0f);
    EXPECT_LT(low, 0.51f);
    EXPECT_EQ(pulse->timer, 0);
    EXPECT_EQ(ringsShown(1), std::vector<int>{5});
    // Six reversals at 6 per second over a swing of about 1.5: between 1 and 2 s.
    EXPECT_GT(frames, 60);
    EXPECT_LT(frames, 120);
}

TEST_F(MapTest, HardAndHellStarsShowOnlyForClearedRounds) {
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = 6;
    // Gives the hard and hell lists one entry per round, so the writes by index below are in
    // range. In both lists 2 means cleared and 1 only open, and index 1 belongs to round 2.
    sv.unlock_sc1_lv2.assign(25, 0);
    sv.unlock_sc1_lv3.assign(25, 0);
    sv.unlock_sc1_lv2[1] = 2;  // round 2 hard cleared
    sv.unlock_sc1_lv3[1] = 1;  // hell open only
    sv.unlock_sc1_lv2[2] = 1;
    sv.unlock_sc1_lv2[4] = 2;
    sv.unlock_sc1_lv3[4] = 2;
    openLobby();
    draw(1);
    EXPECT_TRUE(starLit(1, 2, 1));
    EXPECT_FALSE(starLit(1, 2, 2));
    // Round 3 has the value 1 for hard at index 2: open but not cleared, so its star stays dark.
    EXPECT_FALSE(starLit(1, 3, 1));
    EXPECT_TRUE(starLit(1, 5, 1));
    EXPECT_TRUE(starLit(1, 5, 2));
    EXPECT_FALSE(starLit(1, 1, 1));
}

TEST_F(MapTest, RedrawAfterAResetLeavesNothingOfTheOldProgressLit) {
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = 25;
    sv.ifPassCom_1 = true;
    sv.unlock_sc1_lv2.assign(25, 2);
    sv.unlock_sc1_lv3.assign(25, 2);
    openLobby();
    draw(1);
    // Proves that the old progress was really drawn; without it, the checks for unlit objects
    // below could pass on a map that was never lit.
    ASSERT_TRUE(starLit(1, 3, 2));
    sd->ResetData(engine::DateTime{});
    // Set after ResetData, so the redraw is for chapter 1 whatever the reset left in this field.
    sd->sceneNum = 1;
    ui()->DoByReset();
    EXPECT_FALSE(ui()->jiemian->activeSelf());
    for (int rd = 1; rd <= 25; ++rd) {
        EXPECT_FALSE(nodeLit(1, rd)) << rd;
        for (int k = 0; k < 3; ++k) EXPECT_FALSE(starLit(1, rd, k)) << rd;
    }
    for (int k = 1; k <= 24; ++k) EXPECT_FALSE(lineLit(1, k));
    EXPECT_EQ(ringsShown(1), std::vector<int>{1});
}

// last is written to LaseRoundNum, and x is the strip's expected local x position.
struct ScrollCase {
    int chapter;
    int last;
    float x;
};

class ScrollTest : public MapTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollTest, StripScrollsToTheLastRoundStarted) {
    const ScrollCase c = GetParam();
    openLobby();
    sd->mysaveData.LaseRoundNum = c.last;
    sd->sceneNum = c.chapter;
    ui()->scene_btn_1();
    if (c.chapter == 2) ui()->scene_btn_2();
    stepFrames(2);  // the scroll view keeps it
    engine::GameObject* strip = (c.chapter == 1 ? ui()->rdAll_sc1 : ui()->rdAll_sc2).get();
    EXPECT_NEAR(strip->transform()->localPosition().x, c.x, 1e-3);
    EXPECT_FLOAT_EQ(strip->transform()->localPosition().y, 0);
}

// The expected x is minus (last - 3) steps, a step being 150.4762 in chapter 1 and 188.57143 in
// chapter 2. Rounds 1 to 3 therefore stay at 0, round 4 moves one step and round 10 seven, which
// gives -1053.3334. In the last row, round 30 would ask for 27 steps but is held at the 22 of
// round 25.
INSTANTIATE_TEST_SUITE_P(Rounds, ScrollTest,
                         ::testing::Values(ScrollCase{1, 1, 0}, ScrollCase{1, 3, 0}, ScrollCase{1, 4, -150.4762f},
                                           ScrollCase{1, 10, -1053.3334f}, ScrollCase{1, 25, -22 * 150.4762f},
                                           ScrollCase{2, 10, -7 * 188.57143f}, ScrollCase{2, 35, -32 * 188.57143f},
                                           // a chapter-2 round beyond chapter 1's strip stops at its end
                                           ScrollCase{1, 30, -22 * 150.4762f}),
                         CaseName{});

TEST_F(MapTest, TappingANodeOnTheStripChoosesItsRound) {
    // One clear makes round 2 the next round, so the node tapped below is open.
    sd->mysaveData.unlock_sc1_lv1 = 1;
    openLobby();
    tapUi("Canvas/btnRound");
    stepFrames(1);
    ASSERT_TRUE(ui()->jiemian->activeSelf());
    tapUi("Canvas/jiemian/btnSc1");
    stepFrames(1);
    sd->ifBackRd = false;
    tapUi("Canvas/jiemian/scrol_sc1/rdAll_sc1/rd2");
    stepFrames(1);
    EXPECT_EQ(sd->roundNum, 2);
    EXPECT_TRUE(sd->ifBackRd);
    // The pre-battle panel opened over the map.
    ASSERT_TRUE(ui()->warCfg);
    EXPECT_EQ(ui()->warCfg->transform()->localPosition(), engine::Vec3(0, 0, 0));
    // The panel lies over the map, so it is closed before the map's own back button is tapped.
    ui()->warCfg->getComponent<WarConfig>()->chaWc();
    stepFrames(1);
    tapUi("Canvas/jiemian/btnBack");
    stepFrames(1);
    EXPECT_FALSE(ui()->jiemian->activeSelf());
}

}  // namespace
