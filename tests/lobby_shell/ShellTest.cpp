// The lobby frame: menu locks by progress, progress labels, panels shown by
// position, the top bar and the map reopened after a return.
#include <string>

#include "core/CommonSet.h"
#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/Text.h"
#include "tests/lobby_shell/LobbyFixture.h"
#include "tests/support/CaseName.h"

namespace {

// Checks the lobby's frame as a player meets it: progress and currency go into the shared save,
// the lobby opens, and buttons, labels, panels and draw requests are read back. Most screens are
// shown and hidden by moving them between onlinePos_hero and a point far off the canvas, whereas
// the map and the pop-ups switch their active flag, so the two kinds are checked differently.
// Progress is written before openLobby, so that the locks and labels are set up from it. Currency
// may also change later, as the top bar catches up while frames run.
struct LockCase {
    int cleared;
    bool cards, forge, challenge;
};

class MenuLockTest : public LobbyTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(MenuLockTest, ButtonsOpenByChapterOneRoundsCleared) {
    const LockCase c = GetParam();
    sd->mysaveData.unlock_sc1_lv1 = c.cleared;
    // Chapter 2 progress does not count.
    sd->mysaveData.unlock_sc2_lv1 = 20;
    openLobby();
    UISetting* u = ui();
    // Each button is checked twice, since being clickable and showing the lock picture are
    // separate states that must be opposite. With 5 cleared, cards and forge are clickable without
    // a lock, while challenge is locked and shows one.
    EXPECT_EQ(interactable(u->btnKp), c.cards);
    EXPECT_EQ(interactable(u->btnDz), c.forge);
    EXPECT_EQ(interactable(u->btnTz), c.challenge);
    EXPECT_EQ(lockShown(u->btnKp), !c.cards);
    EXPECT_EQ(lockShown(u->btnDz), !c.forge);
    EXPECT_EQ(lockShown(u->btnTz), !c.challenge);
}

// The rows sit on both sides of each threshold: 1 and 2 for cards, 4 and 5 for the forge, 9 and 10
// for challenges.
INSTANTIATE_TEST_SUITE_P(Progress, MenuLockTest,
                         ::testing::Values(LockCase{0, false, false, false}, LockCase{1, false, false, false},
                                           LockCase{2, true, false, false}, LockCase{4, true, false, false},
                                           LockCase{5, true, true, false}, LockCase{9, true, true, false},
                                           LockCase{10, true, true, true}, LockCase{25, true, true, true}),
                         CaseName{});

TEST_F(LobbyTest, ALockedButtonDoesNotOpenItsScreen) {
    openLobby();
    // The screen is hidden by position and not by its active flag, so an unchanged position is the
    // sign that the tap did nothing. The fresh save has no cleared round, which keeps the button
    // locked.
    const engine::Vec3 before = ui()->zhuzao->transform()->position();
    tapUi("Canvas/menu/btnZhuzao");
    stepFrames(1);
    EXPECT_EQ(ui()->zhuzao->transform()->position(), before);
}

// sc1 and sc2 are the cleared counts, with -1 for a closed chapter 2; j1 and j2 are the label
// texts expected for them.
struct LabelCase {
    int sc1;
    bool pass1;
    int sc2;
    bool pass2;
    std::string j1, j2;
};

class ProgressLabelTest : public LobbyTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(ProgressLabelTest, ShowsTheNextRoundOrTheChapterLength) {
    const LabelCase c = GetParam();
    SaveData& sv = sd->mysaveData;
    sv.unlock_sc1_lv1 = c.sc1;
    sv.ifPassCom_1 = c.pass1;
    sv.unlock_sc2_lv1 = c.sc2;
    sv.ifPassCom_2 = c.pass2;
    openLobby();
    EXPECT_EQ(ui()->jindu1->text(), c.j1);
    EXPECT_EQ(ui()->jindu2->text(), c.j2);
}

// A label shows the cleared count plus one until the chapter is passed, then the chapter's length.
// So 7 gives "8" and 12 gives "13", but a passed 25 stays "25" and does not become "26". A closed
// chapter 2 follows the same sum: -1 gives "0".
INSTANTIATE_TEST_SUITE_P(Saves, ProgressLabelTest,
                         ::testing::Values(LabelCase{0, false, -1, false, "1", "0"},
                                           LabelCase{7, false, -1, false, "8", "0"},
                                           LabelCase{25, true, 0, false, "25", "1"},
                                           LabelCase{25, true, 12, false, "25", "13"},
                                           LabelCase{25, true, 35, true, "25", "35"}),
                         CaseName{});

TEST_F(LobbyTest, StartPlacesTheOnScreenPointAndHidesThePanels) {
    openLobby();
    UISetting* u = ui();
    // The on-screen point is the Canvas's own position, and the other tests compare an open panel
    // with it.
    EXPECT_EQ(u->onlinePos_hero, object("Canvas")->transform()->position());
    const engine::Vec3 off{-2100, 2100, 0};
    // The list holds addresses of the UISetting's references, so nothing is copied, and the name
    // is printed to tell which panel failed.
    for (const auto* p : {&u->hero, &u->shop, &u->setting, &u->renwu, &u->chengjiu, &u->kapai, &u->zhuzao,
                          &u->tiaozhan, &u->qiyuan, &u->qiandao, &u->zhiyuan, &u->gongao})
        EXPECT_EQ((*p)->transform()->position(), off) << (*p)->name();
    EXPECT_FALSE(u->jiemian->activeSelf());
    EXPECT_FALSE(u->jiemBack->activeSelf());
}

TEST_F(LobbyTest, MenuButtonsShowTheirPanelAndCloseButtonsHideIt) {
    openLobby();
    UISetting* u = ui();
    const engine::Vec3 off{-2100, 2100, 0};
    tapUi("Canvas/menu/btnShop");
    stepFrames(1);
    EXPECT_EQ(u->shop->transform()->position(), u->onlinePos_hero);
    tapUi("Canvas/shop/btnClose");
    stepFrames(1);
    EXPECT_EQ(u->shop->transform()->position(), off);

    tapUi("Canvas/menu/btnHero");
    stepFrames(1);
    EXPECT_EQ(u->hero->transform()->position(), u->onlinePos_hero);
    // Opening the hero page also selects Qishi as the hero type.
    EXPECT_EQ(u->selheroType, GameData::HeroType::Qishi);
    // Another screen hides the hero page.
    u->mainSettingClick();
    EXPECT_EQ(u->hero->transform()->position(), off);
    EXPECT_EQ(u->setting->transform()->position(), u->onlinePos_hero);
}

// Every menu button opens a screen of its own that is built: none says it is still to come.
TEST_F(LobbyTest, EveryMenuButtonOpensABuiltScreen) {
    // 10 is the highest of the three thresholds, so one value opens all the locked buttons.
    sd->mysaveData.unlock_sc1_lv1 = 10;  // cards, forge and challenges open
    sd->mysaveData.ifTchQiyuan = true;    // the wishing screen's one-time tip was read
    openLobby();
    const std::pair<const char*, const char*> screens[] = {
        {"btnHero", "hero"},       {"btnKapai", "kapai"},       {"btnZhuzao", "zhuzao"},
        {"btnTiaozhan", "tiaozhan"}, {"btnShop", "shop"},       {"btnRenwu", "renwu"},
        {"btnChengjiu", "chengjiu"}, {"btnQiyuan", "qiyuan"},   {"btnQiandao", "qiandao"},
        {"btnZhiyuan", "zhiyuan"},   {"btnGongao", "gongao"},   {"btnSetting", "setting"}};
    for (const auto& [button, name] : screens) {
        SCOPED_TRACE(name);
        // Read anew for each screen, so a charge is reported under the screen that made it and
        // does not carry over to the following ones.
        const int gold = sd->mysaveData.getGold();
        const int diamonds = sd->mysaveData.getZuan();
        tapUi(std::string("Canvas/menu/") + button);
        stepFrames(2);
        engine::GameObject* screen = object(std::string("Canvas/") + name);
        EXPECT_EQ(screen->transform()->position(), ui()->onlinePos_hero);
        // The engine's find gives null when there is no such object, which here means that the
        // screen has no placeholder.
        EXPECT_EQ(engine().find(std::string("Canvas/") + name + "/notOpen"), nullptr);
        EXPECT_EQ(sd->mysaveData.getGold(), gold) << "opening costs nothing";
        EXPECT_EQ(sd->mysaveData.getZuan(), diamonds) << "opening costs nothing";
        // Closed before the next pass, so each button is tapped with the previous screen out of
        // the way.
        tapUi(std::string("Canvas/") + name + "/btnClose");
        stepFrames(2);
    }
}

TEST_F(LobbyTest, MenuScreensLeaveSignInWishingTrackAndNoticeWhereTheyAre) {
    openLobby();
    UISetting* u = ui();
    // Calls the four handlers in turn through member pointers, leaving all four screens open
    // together. Opening the shop afterwards must not move any of them, although it would hide a
    // screen such as the hero page.
    for (auto open : {&UISetting::mainQiandaoClick, &UISetting::mainQiyuanClick, &UISetting::mainZhiyClick,
                      &UISetting::mainGongClick}) {
        (u->*open)();
    }
    u->mainShopClick();
    EXPECT_EQ(u->qiandao->transform()->position(), u->onlinePos_hero);
    EXPECT_EQ(u->qiyuan->transform()->position(), u->onlinePos_hero);
    EXPECT_EQ(u->zhiyuan->transform()->position(), u->onlinePos_hero);
    EXPECT_EQ(u->gongao->transform()->position(), u->onlinePos_hero);
    EXPECT_EQ(u->shop->transform()->position(), u->onlinePos_hero);
    // The notice's close runs chaAllUi first: the shop goes too.
    u->chaGongao();
    EXPECT_NE(u->gongao->transform()->position(), u->onlinePos_hero);
    EXPECT_NE(u->shop->transform()->position(), u->onlinePos_hero);
    // The sign-in screen stays in place even when the notice closes, so chaAllUi does not reach
    // it.
    EXPECT_EQ(u->qiandao->transform()->position(), u->onlinePos_hero);
}

TEST_F(LobbyTest, TopBarFollowsCurrencyChangesWithinASecond) {
    setGold(1234);
    openLobby();
    auto label = [this](const char* path) { return object(path)->getComponent<engine::Text>()->text(); };
    EXPECT_EQ(label("Canvas/top/outGold/num"), "1234");
    EXPECT_EQ(label("Canvas/top/outZuan/num"), std::to_string(sd->mysaveData.getZuan()));
    // The helper passes on the difference, here 97531, to get from 1234 to 98765.
    setGold(98765);
    sd->mysaveData.setZuan(7);
    // Just over the second the bar is allowed for catching up.
    stepSeconds(1.1);
    EXPECT_EQ(label("Canvas/top/outGold/num"), "98765");
    // The expected text is read back with getZuan instead of being written as 7, so the check
    // holds whatever total setZuan leaves.
    EXPECT_EQ(label("Canvas/top/outZuan/num"), std::to_string(sd->mysaveData.getZuan()));
}

TEST_F(LobbyTest, MapReopensOnTheChapterOfTheLastMapRound) {
    for (int chapter : {1, 2}) {
        // Both fields are set before the lobby loads, because its start decides from them whether
        // to reopen the map and on which chapter.
        sd->ifBackRd = true;
        sd->sceneNum = chapter;
        openLobby();
        // Fetched again in each pass, since openLobby loads the scene anew and a pointer from the
        // earlier load must not be reused.
        UISetting* u = ui();
        EXPECT_TRUE(u->jiemian->activeSelf());
        EXPECT_TRUE(u->jiemBack->activeSelf());
        EXPECT_EQ(u->scrol_sc1->activeSelf(), chapter == 1) << chapter;
        EXPECT_EQ(u->scrol_sc2->activeSelf(), chapter == 2) << chapter;
        EXPECT_EQ(u->jiembg2->activeSelf(), chapter == 2) << chapter;
    }
    // Back from a daily challenge: the flag is clear and the map stays shut.
    sd->ifBackRd = false;
    sd->sceneNum = 9;
    openLobby();
    EXPECT_FALSE(ui()->jiemian->activeSelf());
}

TEST_F(LobbyTest, StartClearsTheHeldLoadFlagAndShowsTheHeroLessonPointer) {
    sd->iffish = true;
    sd->mysaveData.ifTchNe3 = true;
    openLobby();
    EXPECT_FALSE(sd->iffish);
    ASSERT_TRUE(ui()->tchNe3_1->activeSelf());
    // One tap has two effects to check: the pointer disappears and the hero page opens.
    tapUi("Canvas/tchNe3_1");
    stepFrames(1);
    EXPECT_FALSE(ui()->tchNe3_1->activeSelf());
    EXPECT_EQ(ui()->hero->transform()->position(), ui()->onlinePos_hero);
}

TEST_F(LobbyTest, FishPopUpShowsTheCaughtFish) {
    openLobby();
    ui()->showGetFish(3);
    EXPECT_TRUE(ui()->uiFishGet->activeSelf());
    EXPECT_EQ(ui()->logoFish->sprite(), CommonSet::getFishLogo(3));
}

}  // namespace

namespace {

TEST_F(LobbyTest, MenuIsDrawnOnScreenAndHiddenPanelsAreNot) {
    openLobby();
    const engine::DrawList& frame = lastFrame();
    // A request counts as on screen when its rectangle overlaps the screen, even partly; touching
    // an edge is not enough. A center at x = -10 with a width of 40 reaches to 10 and passes the
    // horizontal test.
    auto onScreen = [](const engine::DrawRequest& r) {
        return r.center.x + r.size.x / 2 > 0 && r.center.x - r.size.x / 2 < kScreenWidth &&
               r.center.y + r.size.y / 2 > 0 && r.center.y - r.size.y / 2 < kScreenHeight;
    };
    bool menu = false, shopTitle = false;
    for (const engine::DrawRequest& r : frame.interface) {
        // Text and object name must both match, so the same word drawn by another object is not
        // counted.
        if (r.text == "英雄" && r.objectName == "txt") menu = menu || onScreen(r);
        if (r.text == "商店" && r.objectName == "title") shopTitle = shopTitle || onScreen(r);
    }
    EXPECT_TRUE(menu);
    EXPECT_FALSE(shopTitle);  // off-screen
    ui()->mainShopClick();
    stepFrames(1);
    // The frame is fetched again after the step, so that it includes the move of the shop.
    // shopTitle is still false if the check above held, so only this frame can set it.
    for (const engine::DrawRequest& r : lastFrame().interface)
        if (r.text == "商店" && r.objectName == "title") shopTitle = shopTitle || onScreen(r);
    EXPECT_TRUE(shopTitle);
}

}  // namespace
