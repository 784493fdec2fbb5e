// The director with the real battle canvas and crystal: the wave counter, the
// next-wave button, the perk pick of the basic mode and the result.
#include <gtest/gtest.h>

#include "battle/BattleCanvasBuild.h"
#include "battle/CrystalBuild.h"
#include "battle/ShuijingManager.h"
#include "battle/UIManager.h"
#include "core/GameTags.h"
#include "engine/Text.h"
#include "tests/battle_waves/WavesFixture.h"
#include "tests/support/CaseName.h"

namespace {

using Mod = GameData::RoundMod;

// Joins the director to the full battle canvas and crystal and checks what the player would see.
// The build method prepares the save data, builds crystal and canvas, then makes the director, in
// that order, because the director has to find the screen. After that, kills or a click on the
// next-wave button move the battle on. The crystal's life decides whether the next wave, the perk
// pick and the victory panel may appear: at zero life they are held back.
class Screen : public WavesTest {
protected:
    // Four monsters in the first wave and one in the second, which the kill counts in the tests
    // rely on.
    std::string waveTable() const override {
        return "100201,1,2,2,1,8,4,1,0\n"
               "100202,1,2,2,2,8,1,1,0\n";
    }
    bool plainCanvas() const override { return false; }

    void build(Mod mode) {
        sd->mysaveData.ifTchNe1 = false;
        sd->sceneNum = 1;
        sd->roundNum = 2;
        sd->roundMod = mode;
        sd->reInitGameData(1, 2, mode);
        {
            engine::Engine::BuildScope scope(engine());
            registerCrystalTemplates(engine());
            crystal = buildCrystal(engine(), *sd);
            buildBattleCanvas(engine(), crystal);
        }
        makeDirector(mode, 1, 2);
        stepFrames(2);
        ui = tagged<UIManager>(GameData::tagUi);
        button = engine().find("Canvas")->transform()->find("PanelTop/ButtonNX")->gameObject();
    }
    std::string waveText() {
        engine::GameObject* w = ui->showWave.get();
        auto* t = w ? w->getComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : "";
    }

    engine::GameObject* crystal = nullptr;
    UIManager* ui = nullptr;
};

TEST_F(Screen, DirectorFindsTheScreenAndDrivesItsButtonAndCounter) {
    build(Mod::kapai);
    ASSERT_EQ(spm->ui_m.get(), ui);
    EXPECT_EQ(spm->nextWaveButton(), button);
    EXPECT_FALSE(button->activeSelf());
    // With two of the four monsters gone, the button is offered and the next wave can be called
    // early.
    killFirst(2);
    EXPECT_TRUE(button->activeSelf());
    spm->OnClickNX();
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(waveText(), "2/2");
}

TEST_F(Screen, BasicModeOpensThePerkPickAfterTheAdvance) {
    build(Mod::basic);
    engine::GameObject* pick = ui->sanOneUI.get();
    ASSERT_NE(pick, nullptr);
    stepFrames(150);  // the start-of-battle pick, if any, is closed below
    pick->transform()->setLocalPosition({0, 5000, 0});
    engine().time().setTimeScale(1);
    spm->OnClickNX();
    // The pick is due 1.4 s after the click, so it must still be away at 1.2 s and in place at 1.5
    // s.
    stepSeconds(1.2);
    EXPECT_NE(pick->transform()->localPosition().y, 0);
    stepSeconds(0.3);  // 1.3 s, then the screen's own 0.1 s
    EXPECT_FLOAT_EQ(pick->transform()->localPosition().y, 0);
}

class ScreenVictory : public Screen, public ::testing::WithParamInterface<bool> {};

TEST_P(ScreenVictory, VictoryShowsTheResultUnlessTheCrystalFell) {
    const bool fallen = GetParam();
    build(Mod::kapai);
    killFirst(4);
    stepFrames(1);
    ASSERT_EQ(sd->nowWave, 2);
    killFirst(1);
    auto* sj = crystal->getComponent<ShuijingManager>();
    // The crystal falls after the last kill but before the delayed result, so its life has to be
    // looked at when the result is due.
    if (fallen) sj->sj_life_now = 0;
    stepSeconds(3.5);
    engine::GameObject* panel = ui->uiSuccess.get();
    ASSERT_NE(panel, nullptr);
    // The victory counts as shown only when the panel is active, has moved to y 0 and has its
    // suc_show1 part switched on.
    const bool shownWon = panel->activeInHierarchy() && panel->transform()->localPosition().y == 0 &&
                          ui->suc_show1.get() && ui->suc_show1->activeSelf();
    EXPECT_EQ(shownWon, !fallen);
    EXPECT_EQ(logCount("胜利胜利胜利胜利胜利胜利胜利"), fallen ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Crystal, ScreenVictory, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) -> std::string { return i.param ? "fallen" : "standing"; });

TEST_F(Screen, AFallenCrystalHoldsTheWavesUntilARevive) {
    build(Mod::kapai);
    auto* sj = crystal->getComponent<ShuijingManager>();
    sj->sj_life_now = 0;
    killFirst(4);
    // With a standing crystal the second wave follows the fourth kill within a frame; 20 s rule
    // out a mere delay.
    stepSeconds(20);
    EXPECT_EQ(sd->nowWave, 1);
    EXPECT_FALSE(button->activeSelf());
    sj->ReBorn();
    stepFrames(2);
    EXPECT_EQ(sd->nowWave, 2);
    EXPECT_EQ(waveText(), "2/2");
}

TEST_F(Screen, APerkPickDueAtADefeatWaitsForTheRevive) {
    build(Mod::basic);
    engine::GameObject* pick = ui->sanOneUI.get();
    ASSERT_NE(pick, nullptr);
    stepFrames(150);
    pick->transform()->setLocalPosition({0, 5000, 0});
    engine().time().setTimeScale(1);
    auto* sj = crystal->getComponent<ShuijingManager>();
    spm->OnClickNX();
    // The click comes first, so the pick is already pending when the crystal falls; 5 s go well
    // past its due time of 1.4 s.
    sj->sj_life_now = 0;
    stepSeconds(5);
    EXPECT_NE(pick->transform()->localPosition().y, 0);
    EXPECT_FLOAT_EQ(engine().time().timeScale(), 1);
    sj->ReBorn();
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(pick->transform()->localPosition().y, 0);
}

}  // namespace
