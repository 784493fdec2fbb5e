// Start-up, counters, speed and pause, panels by mode, cooldown overlays and
// the sound switches of the battle screen.
#include <gtest/gtest.h>

#include "core/GameTags.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Time.h"
#include "tests/battle_screen/ScreenFixture.h"
#include "tests/support/CaseName.h"

namespace {

using Mod = GameData::RoundMod;

TEST_F(ScreenTest, StartPublishesTheScreenAndDrawsBothCounters) {
    battle(Mod::basic);
    EXPECT_EQ(UIManager::GetInstance(), ui);
    EXPECT_EQ(engine().findWithTag(GameData::tagUi), canvas);
    EXPECT_EQ(text(ui->showZhao), std::to_string(sd->zhaoGold));
    // A fresh battle shows the first wave, for example "1/6" when allWave is 6.
    EXPECT_EQ(text(ui->showWave), "1/" + std::to_string(sd->allWave));
    EXPECT_TRUE(sd->ifUpCdTM);
    EXPECT_EQ(ui->scenceName, "0508");
}

TEST_F(ScreenTest, CountersFollowTheirKindAndTheCoinsRefreshWithinASecond) {
    battle(Mod::basic);
    sd->zhaoGold = 37;
    sd->nowWave = 3;
    sd->allWave = 6;
    // Changing the numbers in sd draws nothing by itself. Kind 1 leaves both texts as they were
    // and kind 3 redraws the wave counter, while the coin text catches up on its own within about
    // a second.
    ui->updateNum(1);
    EXPECT_NE(text(ui->showZhao), "37");
    EXPECT_NE(text(ui->showWave), "3/6");
    ui->updateNum(3);
    EXPECT_EQ(text(ui->showWave), "3/6");
    stepSeconds(1.1);
    EXPECT_EQ(text(ui->showZhao), "37");
}

TEST_F(ScreenTest, SpeedButtonCyclesFromTheStartSpeed) {
    battle(Mod::basic);
    EXPECT_FLOAT_EQ(sd->timescal, 1.2f);
    engine().time().setTimeScale(sd->timescal);  // as after the first perk choice
    stepFrames(1);
    EXPECT_EQ(text(ui->btnSpeed), "X1.2");
    struct Press {
        float speed;
        const char* label;
    };
    // The start speed of 1.2 is not part of the cycle 1, 1.5, 2. The first press leads from it to
    // 1, and after 2 the cycle begins again at 1.
    for (const Press& p : {Press{1, "X1"}, Press{1.5f, "X1.5"}, Press{2, "X2"}, Press{1, "X1"}}) {
        tapUi("Canvas/PanelTop/ButtonSpeed");
        stepFrames(1);
        // A press has to change both the stored speed and the running one. Resuming from a pause
        // uses the stored value, so the two must not drift apart here.
        EXPECT_FLOAT_EQ(sd->timescal, p.speed);
        EXPECT_FLOAT_EQ(static_cast<float>(engine().time().timeScale()), p.speed);
        EXPECT_EQ(text(ui->btnSpeed), p.label);
    }
}

TEST_F(ScreenTest, EveryPressChangesTheSpeedTheLabelShows) {
    battle(Mod::basic);
    // The battle starts at 1 with 1.2 stored; steps that resume at 1 do the same.
    ASSERT_FLOAT_EQ(static_cast<float>(engine().time().timeScale()), 1);
    // The label follows the running speed, so it reads X1 although 1.2 is stored.
    stepFrames(1);
    EXPECT_EQ(text(ui->btnSpeed), "X1");
    // The next step is chosen from the running speed. If it came from the stored 1.2, the first
    // press would lead to 1, the speed the battle already has, and the button would seem dead.
    for (const char* label : {"X1.5", "X2", "X1", "X1.5"}) {
        const float before = static_cast<float>(engine().time().timeScale());
        tapUi("Canvas/PanelTop/ButtonSpeed");
        stepFrames(1);
        EXPECT_NE(static_cast<float>(engine().time().timeScale()), before);
        EXPECT_EQ(text(ui->btnSpeed), label);
    }
    // Whatever sets the running speed, the label shows it once the battle runs.
    engine().time().setTimeScale(0);
    stepFrames(1);
    // While time stands still the label keeps the last running speed and doesn't show X0.
    EXPECT_EQ(text(ui->btnSpeed), "X1.5");
    engine().time().setTimeScale(1.2f);
    stepFrames(1);
    EXPECT_EQ(text(ui->btnSpeed), "X1.2");
    tapUi("Canvas/PanelTop/ButtonSpeed");
    // No frame is stepped after this tap, so the press itself must set the speed and redraw the
    // label.
    EXPECT_FLOAT_EQ(static_cast<float>(engine().time().timeScale()), 1);
    EXPECT_EQ(text(ui->btnSpeed), "X1");
}

TEST_F(ScreenTest, ResumeRestoresTheStoredSpeedNotOne) {
    battle(Mod::basic);
    engine().time().setTimeScale(sd->timescal);  // running at the stored 1.2
    // Two presses lead from 1.2 over 1 to 1.5. That value differs from both the start speed and 1,
    // so the check after resuming can tell a restored speed from a default one.
    ui->clSpeed();
    ui->clSpeed();  // 1.5
    ui->cl_puase();
    EXPECT_EQ(engine().time().timeScale(), 0);
    EXPECT_TRUE(shown(ui->puaseAll));
    ui->cha_pasue();
    EXPECT_FLOAT_EQ(static_cast<float>(engine().time().timeScale()), 1.5f);
    EXPECT_FALSE(shown(ui->puaseAll));
}

// One row per mode: three, built and six stand for panalCard3, panalCard5 and panalCard6, and in
// the rows below exactly one of them is true.
struct PanelCase {
    const char* name;
    Mod mod;
    bool three, built, six, rtDown, heroButtons;
};

class PanelsByMode : public ScreenTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelsByMode, PanelsFollowTheMode) {
    const PanelCase& c = GetParam();
    battle(c.mod);
    // The start button is hidden whatever the mode, so it has no column in the table.
    EXPECT_FALSE(shown(ui->startBtn));
    EXPECT_EQ(shown(ui->panalCard3), c.three);
    EXPECT_EQ(shown(ui->panalCard5), c.built);
    EXPECT_EQ(shown(ui->panalCard6), c.six);
    EXPECT_EQ(shown(ui->panalRtDown), c.rtDown);
    EXPECT_EQ(shown(ui->leftBtn_1), c.heroButtons);
    EXPECT_EQ(shown(ui->leftBtn_3), c.heroButtons);
}

INSTANTIATE_TEST_SUITE_P(Modes, PanelsByMode,
                         ::testing::Values(PanelCase{"basic", Mod::basic, true, false, false, true, true},
                                           PanelCase{"defence", Mod::fangxian, false, true, false, true, true},
                                           PanelCase{"card", Mod::kapai, false, false, true, false, false}),
                         CaseName{});

TEST_F(ScreenTest, DefenceModeMovesTheWaveCounterToTheCoinCounter) {
    battle(Mod::fangxian);
    // The coin counter's usual place has x = -520. In this mode the wave counter takes it over and
    // the coin counter is moved away to 2000 on each axis.
    const engine::Vec3 coinHome = engine::Vec3(-520, 0, 0);
    const engine::Vec3 wave = ui->showWave->transform()->localPosition();
    const engine::Vec3 coin = ui->showZhao->transform()->localPosition();
    EXPECT_FLOAT_EQ(wave.x, coinHome.x);
    EXPECT_FLOAT_EQ(coin.x, 2000);
    EXPECT_FLOAT_EQ(coin.y, 2000);
    EXPECT_FLOAT_EQ(coin.z, 2000);
}

TEST_F(ScreenTest, OverlayRunsDownItsFillAndHidesItsContainer) {
    battle(Mod::basic);
    // The image that runs down sits inside a container, and it is the container, its parent, that
    // is switched on and off.
    engine::GameObject* shade = ui->skBtn_per_2->transform()->parent()->gameObject();
    EXPECT_FALSE(shade->activeSelf());
    ui->startTimer(2, 1);
    EXPECT_TRUE(shade->activeSelf());
    // Half of the one-second run should leave the fill near 0.5. The bounds of 0.3 and 0.7 leave
    // room for frame steps, and at 1.1 seconds in total both the container and the running flag
    // must be off.
    stepSeconds(0.5);
    const float fill = ui->skBtn_per_2->getComponent<engine::Image>()->fillAmount();
    EXPECT_GT(fill, 0.3f);
    EXPECT_LT(fill, 0.7f);
    stepSeconds(0.6);
    EXPECT_FALSE(shade->activeSelf());
    EXPECT_FALSE(ui->ifStart_sk2);
}

TEST_F(ScreenTest, ZeroSecondOverlayHidesOnTheNextFrameAndUnknownNumbersDoNothing) {
    battle(Mod::basic);
    // Overlay 5 belongs to the second card. With a duration of 0 it still appears at once and
    // needs one frame to be taken down again.
    ui->startTimer(5, 0);
    EXPECT_TRUE(shown(ui->cb_p2_fu));
    stepFrames(1);
    EXPECT_FALSE(shown(ui->cb_p2_fu));
    // Both 7 and 0 lie outside the overlay numbers. The six flags are checked together, which
    // works only because overlay 5 has already ended by now.
    ui->startTimer(7, 3);
    ui->startTimer(0, 3);
    EXPECT_FALSE(ui->ifStart_sk1 || ui->ifStart_sk2 || ui->ifStart_sk3 || ui->ifStart_card1 ||
                 ui->ifStart_card2 || ui->ifStart_card3);
}

TEST_F(ScreenTest, SoundSwitchesShowTheirStateAndReachTheSaveFile) {
    // The two settings start out different, so a switch that reads or writes the wrong one is
    // noticed.
    sd->mysaveData.canPlayEffect = true;
    sd->mysaveData.canPlayBGM = false;
    battle(Mod::basic);
    EXPECT_TRUE(shown(ui->effOn));
    EXPECT_FALSE(shown(ui->effOff));
    EXPECT_FALSE(shown(ui->musiOn));
    EXPECT_TRUE(shown(ui->musiOff));
    // The handlers are named after the state that is showing when they are pressed: EffOn() turns
    // the effects off and MusicOff() turns the music on.
    ui->EffOn();
    ui->MusicOff();
    // The checks come one frame after the presses, so the change has to be in the save file by
    // then.
    stepFrames(1);
    EXPECT_FALSE(sd->mysaveData.canPlayEffect);
    EXPECT_TRUE(sd->mysaveData.canPlayBGM);
    EXPECT_TRUE(shown(ui->effOff));
    EXPECT_TRUE(shown(ui->musiOn));
    const auto file = dataFile(SingtonData::kSaveName);
    ASSERT_TRUE(file);
    // The raw text of the file is searched, so these checks also depend on its compact form, with
    // no space after the colon.
    EXPECT_NE(file->find("\"canPlayEffect\":false"), std::string::npos);
    EXPECT_NE(file->find("\"canPlayBGM\":true"), std::string::npos);
}

TEST_F(ScreenTest, SoldierSideButtonsSwapAndSetTheSideWithoutSaving) {
    battle(Mod::basic);
    // A frame passes first, so that a save queued at start-up can be written. After it,
    // savePending() tells only about the button.
    stepFrames(1);
    ui->cl_ps_bing_rt();
    EXPECT_FALSE(sd->mysaveData.bingTypeLeft);
    EXPECT_FALSE(sd->savePending());
    ui->cl_ps_bing_lf();
    EXPECT_TRUE(sd->mysaveData.bingTypeLeft);
    EXPECT_FALSE(ui->ps_cao_bing_right->getComponent<engine::Button>()->interactable());
    EXPECT_TRUE(ui->ps_cao_bing_left->getComponent<engine::Button>()->interactable());
}

TEST_F(ScreenTest, NotEnoughCoinsPopupRisesThenLeavesAfterASecond) {
    battle(Mod::basic);
    ui->showBuzu();
    // The popup starts at 312 and rises from there. After 1.1 seconds it must be parked at exactly
    // 2200, so the end of the rise is a jump to a fixed place.
    EXPECT_FLOAT_EQ(ui->buzu->transform()->localPosition().y, 312);
    stepSeconds(0.5);
    EXPECT_GT(ui->buzu->transform()->localPosition().y, 312);
    stepSeconds(0.6);
    EXPECT_FLOAT_EQ(ui->buzu->transform()->localPosition().y, 2200);
}

class FirstPerkPick : public ScreenTest, public ::testing::WithParamInterface<bool> {};

// For a later battle the panel is still at 3000 after one second and at 0 by 1.3 seconds, so it
// opens in between. With the first-battle flag it stays at 3000, and ifNxHide is set instead.
TEST_P(FirstPerkPick, FirstPerkPickOpensAfterStartOnlyWithoutTheFirstBattleFlag) {
    const bool firstBattle = GetParam();
    sd->mysaveData.ifTchNe1 = firstBattle;
    battle(Mod::basic, 1, 2, false, true);
    stepSeconds(1.0);
    EXPECT_FLOAT_EQ(ui->sanOneUI->transform()->localPosition().y, 3000);
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(ui->sanOneUI->transform()->localPosition().y, firstBattle ? 3000 : 0);
    EXPECT_EQ(sd->ifNxHide, firstBattle);
}

// Bool() runs the test with false and with true; the lambda gives the two runs readable names.
INSTANTIATE_TEST_SUITE_P(Flag, FirstPerkPick, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) -> std::string { return i.param ? "firstBattle" : "later"; });

}  // namespace
