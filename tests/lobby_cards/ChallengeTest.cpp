// The daily challenge panel: unlocks by progress, one play a game day and one
// more after the video, the 06:00 boundary, and the wait for network time.
#include "core/CommonSet.h"
#include "engine/Button.h"
#include "engine/Transform.h"
#include "tests/lobby_cards/CardsFixture.h"

namespace {

using engine::DateTime;

// The states read here are 0 locked, 1 open for the day's play, 2 won once with the video on
// offer, 3 opened again by the video, and 4 done for the day.
class Challenges : public CardsTest {
protected:
    // Level 25 ends chapter 1, so the passed flag is derived from it. Cases that have not reached
    // chapter 2 pass -1 for ch2.
    void progress(int ch1, int ch2) {
        SaveData& sv = sd->mysaveData;
        sv.unlock_sc1_lv1 = ch1;
        sv.unlock_sc2_lv1 = ch2;
        sv.ifPassCom_1 = ch1 >= 25;
    }
    int state(int rd) { return challenges()->stateOf(rd); }
    engine::GameObject* btn(int rd) { return object("Canvas/tiaozhan/btnRd" + std::to_string(rd)); }
    // Caption and video sign are found by child order, 0 and 1, so reordering a button's children
    // breaks these helpers.
    engine::GameObject* caption(int rd) { return btn(rd)->transform()->getChild(0)->gameObject(); }
    engine::GameObject* videoSign(int rd) { return btn(rd)->transform()->getChild(1)->gameObject(); }
    std::string captionText(int rd) { return caption(rd)->getComponent<engine::Text>()->text(); }
    std::string count(int rd) { return text("Canvas/tiaozhan/txtLeft" + std::to_string(rd)); }
    // Whether the pre-battle panel is open is read from its position: the local origin means open.
    bool panelOpen() { return warCfg()->transform()->localPosition() == engine::Vec3{0, 0, 0}; }
    void openPanel() { tapUi("Canvas/menu/btnTiaozhan"); }
    void closeWarCfg() { tapUi("Canvas/warCfg/btnClose"); }
};

// states holds the expected state of levels 1 to 4, at index rd - 1.
struct UnlockCase {
    const char* name;
    int ch1, ch2;
    int states[4];
};

class ChallengeUnlocks : public Challenges, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(ChallengeUnlocks, FollowStoryProgress) {
    const UnlockCase& c = GetParam();
    progress(c.ch1, c.ch2);
    openLobby();
    // Without a network time the panel would only wait, so the clock is set before it opens.
    setNetTime(DateTime(2026, 12, 18, 9, 30, 0));
    if (c.ch1 > 9) {
        openPanel();
    } else {
        // Up to level 1-9 the menu button is disabled and cannot open the panel, so doInit() is
        // called directly to compute the states.
        EXPECT_FALSE(ui()->btnTz->getComponent<engine::Button>()->interactable());
        challenges()->doInit();
    }
    const char* locks[] = {"", "通关1-18解锁", "通关2-5解锁", "通关2-18解锁"};
    for (int rd = 1; rd <= 4; ++rd) {
        SCOPED_TRACE(rd);
        EXPECT_EQ(state(rd), c.states[rd - 1]);
        if (c.states[rd - 1] == 1) {
            EXPECT_EQ(captionText(rd), "开 始");
        } else if (rd > 1) {
            EXPECT_EQ(captionText(rd), locks[rd - 1]);
        }
        // Levels 2 to 4 show one daily play even while locked; for level 1 the count is checked
        // only once it is open.
        if (rd > 1 || c.states[0] == 1) {
            EXPECT_EQ(count(rd), "每日次数：1");
        }
    }
    EXPECT_EQ(onDisk().stateTz4, c.states[3]);
}

// Each threshold is tested from both sides: 1-10, 1-18, 2-5 and 2-18 open levels 1 to 4, and one
// level less does not.
INSTANTIATE_TEST_SUITE_P(
    Progress, ChallengeUnlocks,
    ::testing::Values(UnlockCase{"Ch1At9", 9, -1, {0, 0, 0, 0}}, UnlockCase{"Ch1At10", 10, -1, {1, 0, 0, 0}},
                      UnlockCase{"Ch1At17", 17, -1, {1, 0, 0, 0}}, UnlockCase{"Ch1At18", 18, -1, {1, 1, 0, 0}},
                      UnlockCase{"Ch2At4", 25, 4, {1, 1, 0, 0}}, UnlockCase{"Ch2At5", 25, 5, {1, 1, 1, 0}},
                      UnlockCase{"Ch2At17", 25, 17, {1, 1, 1, 0}}, UnlockCase{"Ch2At18", 25, 18, {1, 1, 1, 1}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Challenges, ALevelOpensLaterTheSameDayWhenProgressReachesIt) {
    progress(17, -1);
    openLobby();
    setNetTime(DateTime(2026, 12, 18, 9, 30, 0));
    openPanel();
    EXPECT_EQ(state(2), 0);
    // The stored day is kept for comparison: level 2 must open because progress is checked again
    // on opening, not because a new day began.
    const std::string day = sd->mysaveData.timeDayTz;
    sd->mysaveData.unlock_sc1_lv1 = 18;
    tapUi("Canvas/tiaozhan/btnClose");
    openPanel();
    EXPECT_EQ(state(2), 1);
    EXPECT_EQ(sd->mysaveData.timeDayTz, day) << "the same day";
}

TEST_F(Challenges, OncePerDayOnceMoreAfterTheVideoAndANewDayAtSix) {
    progress(25, 5);
    openLobby();
    // A game day runs from 06:00 to 06:00, so 05:59 on the 2nd still belongs to the day that began
    // on the 1st.
    setNetTime(DateTime(2026, 12, 2, 5, 59, 0));
    openPanel();
    SaveData& sv = sd->mysaveData;
    EXPECT_EQ(sv.timeDayTz, CommonSet::GetTimeStamp(DateTime(2026, 12, 1, 6, 0, 0)));

    // Level 1 opens the pre-battle panel for a defence battle of chapter 9.
    sd->ifBackRd = true;
    tapUi("Canvas/tiaozhan/btnRd1");
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(sd->sceneNum, 9);
    EXPECT_EQ(sd->roundNum, 1);
    EXPECT_EQ(sd->roundMod, GameData::RoundMod::fangxian);
    EXPECT_TRUE(sd->ifGameNew);
    // The flag was set to true just before the tap, so starting a challenge has to clear it.
    EXPECT_FALSE(sd->ifBackRd);
    EXPECT_TRUE(engine::isShown(warCfg()->selBuid));
    closeWarCfg();
    // Level 3 is a basic battle.
    tapUi("Canvas/tiaozhan/btnRd3");
    EXPECT_EQ(sd->roundMod, GameData::RoundMod::basic);
    EXPECT_TRUE(engine::isShown(warCfg()->selCard));

    // Won once (the battle result): the video sign, no play left.
    sv.stateTz1 = 2;
    // The battle result is written by hand. The difficulty of 2 is set here so that the new day
    // below can show that it is kept.
    sv.degreeTz1 = 2;
    closeWarCfg();  // the pre-battle panel's close redraws the list in chapter 9
    EXPECT_FALSE(caption(1)->activeSelf());
    EXPECT_TRUE(videoSign(1)->activeSelf());
    EXPECT_EQ(count(1), "每日次数：0");
    tapUi("Canvas/tiaozhan/btnRd1");  // no video loaded: nothing
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(state(1), 2);

    loadVideo();
    tapUi("Canvas/tiaozhan/btnRd1");
    watchVideo();
    // The finished video moves the level from 2 to 3, which brings back the start caption and one
    // play.
    EXPECT_EQ(state(1), 3);
    EXPECT_TRUE(caption(1)->activeSelf());
    EXPECT_FALSE(videoSign(1)->activeSelf());
    EXPECT_EQ(captionText(1), "开 始");
    EXPECT_EQ(count(1), "每日次数：1");
    tapUi("Canvas/tiaozhan/btnRd1");
    EXPECT_TRUE(panelOpen());
    EXPECT_FALSE(sd->ifGameNew) << "the second play is no first clear";
    closeWarCfg();

    // Won again: done for today, still at 05:59 the next morning.
    sv.stateTz1 = 4;
    tapUi("Canvas/tiaozhan/btnClose");
    // One second before the boundary the day is still that of the 1st, so state 4 stands and a tap
    // opens nothing.
    setNetTime(DateTime(2026, 12, 2, 5, 59, 59));
    openPanel();
    EXPECT_EQ(captionText(1), "已完成");
    EXPECT_EQ(count(1), "每日次数：0");
    tapUi("Canvas/tiaozhan/btnRd1");
    EXPECT_FALSE(panelOpen());

    // 06:00: a new day, the difficulty kept.
    tapUi("Canvas/tiaozhan/btnClose");
    // The boundary itself belongs to the new day: at exactly 06:00:00 state 4 goes back to 1.
    setNetTime(DateTime(2026, 12, 2, 6, 0, 0));
    openPanel();
    EXPECT_EQ(state(1), 1);
    EXPECT_EQ(captionText(1), "开 始");
    EXPECT_EQ(sv.degreeTz1, 2);
    EXPECT_EQ(sv.timeDayTz, CommonSet::GetTimeStamp(DateTime(2026, 12, 2, 6, 0, 0)));

    restart();
    // These reads go through sd, because sv was bound to the record before the restart.
    EXPECT_EQ(sd->mysaveData.stateTz1, 1);
    EXPECT_EQ(sd->mysaveData.degreeTz1, 2);
    EXPECT_EQ(sd->mysaveData.timeDayTz, CommonSet::GetTimeStamp(DateTime(2026, 12, 2, 6, 0, 0)));
}

TEST_F(Challenges, BeforeTheFirstNetworkTimeThePanelWaits) {
    progress(10, -1);
    openLobby();
    // The minimum date means that no network time has come in yet; the whole test rests on it.
    ASSERT_EQ(gomore::Instance->netTime, DateTime::minValue());
    openPanel();
    EXPECT_TRUE(engine::isShown(challenges()->txtWait));
    EXPECT_EQ(text("Canvas/tiaozhan/txtWait"), tiaozhan::kWaitTime);
    EXPECT_TRUE(sd->mysaveData.timeDayTz.empty()) << "no day formed from the minimum date";
    EXPECT_EQ(state(1), 0);

    // A level open from an earlier day does not start either.
    sd->mysaveData.stateTz1 = 1;
    sd->mysaveData.timeDayTz = CommonSet::GetTimeStamp(DateTime(2026, 12, 1, 6, 0, 0));
    // State 1 alone is not enough to start: without a network time nobody can tell whether the
    // stored day is still running.
    tapUi("Canvas/tiaozhan/btnRd1");
    EXPECT_FALSE(panelOpen());

    // The time arrives: the panel starts the day by itself.
    setNetTime(DateTime(2026, 12, 3, 8, 0, 0));
    // One frame is enough, with no tap or reopening: the open panel notices the time itself. 08:00
    // on the 3rd gives the day that began at 06:00 on the 3rd.
    stepFrames(1);
    EXPECT_FALSE(engine::isShown(challenges()->txtWait));
    EXPECT_EQ(sd->mysaveData.timeDayTz, CommonSet::GetTimeStamp(DateTime(2026, 12, 3, 6, 0, 0)));
    tapUi("Canvas/tiaozhan/btnRd1");
    EXPECT_TRUE(panelOpen());
}

TEST_F(Challenges, ButtonFiveOnlySaysItIsToCome) {
    // This progress opens all four levels, so button five is not held back by missing progress.
    progress(25, 18);
    openLobby();
    setNetTime(DateTime(2026, 12, 18, 9, 30, 0));
    openPanel();
    EXPECT_EQ(captionText(5), "敬请期待");
    tapUi("Canvas/tiaozhan/btnRd5");
    EXPECT_FALSE(panelOpen());
}

}  // namespace
