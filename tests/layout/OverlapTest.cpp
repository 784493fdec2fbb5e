// Screens laid out at 1600x720 and 1280x720: no two sibling labels, pictures or
// buttons overlap in part (LayoutFixture.h says what each check allows).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/UIManager.h"
#include "battle/sanOneMgr.h"
#include "core/gomore.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "lobby/LobbyScene.h"
#include "lobby/UISetting.h"
#include "tests/support/BattleDriver.h"
#include "tests/layout/LayoutFixture.h"

namespace {

// Opens lobby and battle screens and checks that no two shown siblings below a given path overlap
// in part. Save data that a screen depends on is written before the scene loads; then a UISetting
// handler or a tap opens the screen, some frames are stepped, and expectClear measures the
// rectangles as they stand at that moment. Steps within a test build on each other, so their order
// matters. Every test runs once per Size, which LayoutFixture turns into the engine's screen size.
class Overlap : public LayoutFixture {};

TEST_P(Overlap, LobbyMapAndPreBattlePanel) {
    loadScene(kLobbySceneName);
    stepFrames(10);
    expectClear("Canvas/top");
    expectClear("Canvas/menu");
    lobby()->roundBtn1();
    stepFrames(5);
    lobby()->scene_btn_1();
    stepFrames(10);
    expectClear("Canvas/jiemian");
    lobby()->ACl_Sc1_Rd(2);
    stepFrames(30);
    expectClear("Canvas/warCfg");
    tapUi("Canvas/warCfg/btnRewd");
    stepFrames(5);
    // Measured again because the walk sees only what is active at the time, and the tap may have
    // changed that.
    expectClear("Canvas/warCfg");
}

TEST_P(Overlap, HeroPageTabsAndStockList) {
    // Ids count from 1 and the list from 0, so id 35 is written at index 34.
    for (int id : {1, 3, 35, 52}) sd->mysaveData.lsEquip[std::size_t(id - 1)] = 2;
    loadScene(kLobbySceneName);
    stepFrames(10);
    lobby()->mainHeroClick();
    stepFrames(5);
    expectClear("Canvas/hero");
    // The same path is checked after each click: inactive children are skipped, so a tab's content
    // is measured only while it is open.
    lobby()->bclWqBtn();
    stepFrames(5);
    expectClear("Canvas/hero");
    lobby()->herBtn_skillClick();
    stepFrames(5);
    expectClear("Canvas/hero");
    lobby()->herBtn_stsClick();
    stepFrames(5);
    expectClear("Canvas/hero");
}

TEST_P(Overlap, SettingsAndNoticePanels) {
    sd->mysaveData.unlock_sc1_lv1 = 24;  // the rating prompt shows
    loadScene(kLobbySceneName);
    stepFrames(10);
    tapUi("Canvas/menu/btnSetting");
    stepFrames(30);
    // The pop-ups cover the panel on purpose: each is checked on its own.
    const char* pops[] = {"saygood", "confirm", "maker", "agreeTxt", "yinsiTxt"};
    engine::Transform* setting = object("Canvas/setting")->transform();
    // Hidden first, since a pop-up lying partly over its siblings in the panel would be reported
    // as an overlap.
    for (const char* p : pops) setting->find(p)->gameObject()->setActive(false);
    expectClear("Canvas/setting");
    for (const char* p : pops) {
        engine::GameObject* pop = setting->find(p)->gameObject();
        // Only one pop-up is active at a time, and it gets a frame to run before it is measured.
        pop->setActive(true);
        stepFrames(1);
        expectClear(std::string("Canvas/setting/") + p);
        pop->setActive(false);
    }
    tapUi("Canvas/menu/btnGongao");
    stepFrames(5);
    expectClear("Canvas/gongao");
}

TEST_P(Overlap, ForgeTasksAndOfflineGold) {
    sd->mysaveData.unlock_sc1_lv1 = 5;
    loadScene(kLobbySceneName);
    stepFrames(10);
    tapUi("Canvas/menu/btnZhuzao");
    stepFrames(5);
    expectClear("Canvas/zhuzao");
    tapUi("Canvas/zhuzao/recipe/logoZao");
    stepFrames(30);
    expectClear("Canvas/zhuzao/equipShow");
    tapUi("Canvas/zhuzao/btnClose");
    tapUi("Canvas/menu/btnRenwu");
    stepFrames(5);
    expectClear("Canvas/renwu");
    tapUi("Canvas/renwu/btnClose");
    lobby()->tchOffgoldShow();
    stepFrames(30);
    expectClear("Canvas/uiOffgold");
}

// The daily screens: reward track, sign-in, achievements, wishing.
TEST_P(Overlap, DailyScreens) {
    loadScene(kLobbySceneName);
    // Set once the scene is loaded but before any frame is stepped here, so those frames already
    // run with this fixed time.
    gomore::Instance->netTime = engine::DateTime(2026, 12, 18, 9, 30, 0);
    stepFrames(5);
    // Pairs each opening handler with the page it shows. Pages are not closed between passes;
    // expectClear compares only elements below its own path, so a page left open elsewhere does
    // not count.
    const std::pair<void (UISetting::*)(), const char*> screens[] = {
        {&UISetting::mainZhiyClick, "Canvas/zhiyuan"},
        {&UISetting::mainQiandaoClick, "Canvas/qiandao"},
        {&UISetting::mainCheJiuClick, "Canvas/chengjiu"},
        {&UISetting::mainQiyuanClick, "Canvas/qiyuan"}};
    for (const auto& [open, path] : screens) {
        (lobby()->*open)();
        stepFrames(5);
        expectClear(path);
    }
}

TEST_P(Overlap, CardScreenAndDailyChallenges) {
    sd->mysaveData.unlock_sc1_lv1 = 25;
    sd->mysaveData.unlock_sc2_lv1 = 5;
    sd->sCardObj(1)->ifBuiding = true;  // its timer and speed-up show
    sd->sCardObj(1)->nowBuid = 2;
    loadScene(kLobbySceneName);
    stepFrames(10);
    lobby()->mainKapaiClick();
    tapUi("Canvas/kapai/cardList/card1");
    stepFrames(5);
    expectClear("Canvas/kapai");
    tapUi("Canvas/kapai/cardList/card12");
    stepFrames(5);
    expectClear("Canvas/kapai");
    lobby()->mainTiaozhClick();
    stepFrames(5);
    expectClear("Canvas/tiaozhan");
}

TEST_P(Overlap, PerkCardsAndResultScreen) {
    openBattle();
    expectClear("Canvas/PanelTop");
    BattleDriver driver(engine(), [this] { stepFrames(1); });
    UIManager* ui = driver.battleScreen();
    sanOneMgr* picker = ui->sanOneUI->getComponent<sanOneMgr>();
    // Waits for a perk deal that has also stopped game time, for at most 60 * 90 = 5400 frames.
    // Enemies are killed at frames 0, 120, 240 and so on to move the battle along.
    for (int f = 0; f < 60 * 90 && !(picker->waitingChoice() && engine().time().timeScale() == 0); ++f) {
        if (f % 120 == 0) driver.killAll();
        stepFrames(1);
    }
    // Reached without a deal when the loop runs out of frames; the picker would then have nothing
    // to measure.
    ASSERT_TRUE(picker->waitingChoice()) << "no perk deal";
    stepFrames(30);
    expectClear("Canvas/sanOneUI");
    ASSERT_TRUE(driver.playToVictory(900));
    stepFrames(60);
    expectClear("Canvas/uiSuccess");
}

// GoogleTest allows only letters, digits and underscores in these names, hence the "x": Size{1600,
// 720} becomes "1600x720".
INSTANTIATE_TEST_SUITE_P(Screens, Overlap, ::testing::Values(Size{1600, 720}, Size{1280, 720}),
                         [](const auto& p) { return std::to_string(p.param.w) + "x" + std::to_string(p.param.h); });

}  // namespace
