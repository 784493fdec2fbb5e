// Screenshots of every main screen in a real window, kept in CL_SHOT_DIR when it is
// set (scripts/screens.sh writes them to docs/screens/): the loading screen, the
// lobby, the level map, the pre-battle panel, a battle of each mode with heroes,
// soldiers and monsters on the field, the perk picker and the result screen. Each
// shot is checked for drawn words and pictures where the screen has them.
#include <cmath>
#include <string>

#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "battle/sanOneMgr.h"
#include "core/LoadingScene.h"
#include "core/SingtonData.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Tagged.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "lobby/LobbyScene.h"
#include "tests/sdl/SdlGameFixture.h"
#include "tests/support/BattleDriver.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/HeroTags.h"

namespace sdltest {
namespace {

using Mod = GameData::RoundMod;
using H = GameData::HeroType;

// Base of the screen tests. It prepares a save with cards and heroes, and its helpers enter a
// battle, act in it with mouse events and check that elements in a shot are not blank.
class ScreensTest : public SdlGameTest {
protected:
    void SetUp() override {
        SdlGameTest::SetUp();
        // A skip or a fatal failure in the base set-up only returns from that function, so it has
        // to be looked at here before the game data is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        // Three hand cards and two heroes are chosen, so that a battle has something to summon and
        // the pre-battle panel has filled slots to show.
        sd->mysaveData.lsHandCardCfg = {1, 2, 3};
        sd->ls_hero_WtOn = {H::Qishi, H::Fashi, H::Nobody, H::Nobody};
    }

    // Words or a picture stand out on the element in the shot.
    void expectMarked(const Shot& shot, std::string_view path, int atLeast = 40) {
        engine::GameObject* go = engine().find(path);
        // A missing element ends only this helper; the calling test goes on to its next element.
        ASSERT_NE(go, nullptr) << path;
        EXPECT_GT(markedPixels(shot, go), atLeast) << path << " reads as a blank box";
    }

    // Clicks a point of the battle field.
    void clickWorld(engine::Vec3 p) {
        const engine::Vec3 s = engine::Camera::main(engine())->worldToScreenPoint(p);
        // The camera's screen y counts from the bottom and the mouse's from the top. In a window
        // 720 high, y 0 becomes 719 and y 719 becomes 0.
        const int wx = int(std::lround(s.x)), wy = int(std::lround(float(height() - 1) - s.y));
        push(motion(wx, wy));
        push(button(SDL_MOUSEBUTTONDOWN, wx, wy));
        // Press and release are pushed with a frame between them, so the game gets to handle the
        // press before the button is up again.
        stepFrames(1);
        push(motion(wx, wy));
        push(button(SDL_MOUSEBUTTONUP, wx, wy));
        stepFrames(1);
    }

    // The driver is made only to ask for the battle screen and is gone afterwards; its callback
    // steps one frame whenever it needs the game to move on.
    UIManager* ui() { return BattleDriver(engine(), [this] { stepFrames(1); }).battleScreen(); }
    sanOneMgr* picker() { return ui()->sanOneUI->getComponent<sanOneMgr>(); }
    // Both are needed: the picker is waiting for a choice and the game's clock has stopped for it.
    bool dealt() { return picker()->waitingChoice() && engine().time().timeScale() == 0; }

    // Plays `seconds`, taking the first perk of each deal; false when a deal is up at the end.
    void play(double seconds, bool stopAtDeal = false) {
        // Time is counted in frames, 60 to the second, so play(6) is 360 rounds of the loop. The
        // 15 frames after a pick come on top, so a run with deals lasts longer.
        for (int f = 0; f < int(seconds * 60); ++f) {
            if (dealt()) {
                // Leaves the deal unanswered and the clock stopped, so that the caller can take
                // its picture. The caller finds out with dealt(), as a run that reached its full
                // time returns the same way.
                if (stopAtDeal) return;
                picker()->handClick(picker()->lsThisSan[0]);
                stepFrames(15);
            }
            stepFrames(1);
        }
    }

    // Summons the mage at the crystal's first circle and plays the cheapest soldier card ahead of it.
    void bringUnits() {
        // Needs a loaded battle, since the crystal and its circle are used at once.
        auto* crystal = engine::tagged<ShuijingManager>(engine(), GameData::tagShuij);
        // Tops the gold up to 200 so that the cost does not stop the summons; max leaves a larger
        // sum alone. It is done again before each card because the previous one may have spent it.
        sd->zhaoGold = std::max(sd->zhaoGold, 200);
        clickWorld(crystal->fazhen1.get()->transform()->position());
        stepFrames(2);
        // The click on the circle should bring up the hero's entry. It is clicked only if it
        // exists and is active, so a circle without one is passed over and the cards are still
        // played.
        if (engine::Transform* hero = crystal->transform()->find("fazhen1/youquan1/hero_1"))
            if (hero->gameObject()->activeInHierarchy()) clickWorld(hero->position());
        for (int card = 1; card <= 2; ++card) {
            sd->zhaoGold = std::max(sd->zhaoGold, 200);
            // A card takes two clicks: one on the card, then, after a few frames, one on the field
            // where its soldiers go. Card 1 goes to (2,-0.5) and card 2 to (3,-1.5), so the two
            // groups do not start on the same spot.
            click("Canvas/PanelCard3/card" + std::to_string(card));
            stepFrames(8);
            clickWorld({1.0f + float(card), 0.5f - float(card), 0});
        }
    }

    // The round and mode are written to the game data before the scene loads, so that the battle
    // starts from them. Its assertion ends only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void enterBattle(Mod mode, int round) {
        sd->sceneNum = 1;
        sd->roundNum = round;
        sd->roundMod = mode;
        sd->reInitGameData(1, round, mode);
        engine().scenes().loadScene("Battle2");
        ASSERT_TRUE(stepUntilScene("Battle2"));
        stepFrames(2);
    }
};

// The menu screens at the widest and the narrowest screen the layout is made for.
class MenuScreens : public ScreensTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The width has to be set before the base set-up, which starts the game, so that the first
        // layout is already made for it.
        setSize(GetParam(), 720);
        ScreensTest::SetUp();
    }
    // At 1600 the name stays plain, while other widths are added to it: "lobby" and "lobby-1280".
    // The two runs therefore do not overwrite each other's pictures.
    Shot shot(const std::string& name) { return screenshot(GetParam() == 1600 ? name : name + "-" + std::to_string(GetParam())); }
};

TEST_P(MenuScreens, LoadingLobbyMapAndPreBattle) {
    engine().scenes().loadScene(kLoadingSceneName);
    ASSERT_TRUE(stepUntilScene(kLoadingSceneName));
    stepFrames(90);
    const Shot loading = shot("loading");
    // The pixel near the corner stands for the background, and more than a twentieth of the window
    // must differ from it: 57600 pixels at 1600 x 720. A blank screen would give 0.
    EXPECT_GT(loading.countDiffering(0, 0, width(), height(), loading.at(2, 2)), width() * height() / 20);

    engine().scenes().loadScene(kLobbySceneName);
    ASSERT_TRUE(stepUntilScene(kLobbySceneName));
    stepFrames(10);
    const Shot lobby = shot("lobby");
    // Every button of the lobby carries words or an icon.
    for (const char* b : {"btnHero", "btnKapai", "btnZhuzao", "btnTiaozhan", "btnShop", "btnRenwu", "btnChengjiu",
                          "btnQiyuan", "btnQiandao", "btnZhiyuan", "btnGongao", "btnSetting"})
        expectMarked(lobby, std::string("Canvas/menu/") + b, 150);
    for (const char* b : {"Canvas/top/btnQun", "Canvas/top/btnQuit", "Canvas/btnRound", "Canvas/top/outGold",
                          "Canvas/top/outZuan"})
        expectMarked(lobby, b, 150);

    // From here the screens are reached by clicks, each one relying on the one before: the map
    // opens from the lobby, and the pre-battle panel from a round on the map.
    ASSERT_NO_FATAL_FAILURE(click("Canvas/btnRound"));
    ASSERT_NO_FATAL_FAILURE(click("Canvas/jiemian/btnSc1"));
    stepFrames(10);
    const Shot map = shot("map");
    for (const char* b : {"Canvas/jiemian/btnSc1", "Canvas/jiemian/btnSc2", "Canvas/jiemian/btnBack",
                          "Canvas/jiemian/scrol_sc1/rdAll_sc1/rd1", "Canvas/jiemian/scrol_sc1/rdAll_sc1/rd2"})
        expectMarked(map, b, 150);

    ASSERT_NO_FATAL_FAILURE(click("Canvas/jiemian/scrol_sc1/rdAll_sc1/rd2"));
    // Half a second for the panel to come to rest before its picture is taken.
    stepFrames(30);
    const Shot panel = shot("prebattle");
    for (const char* b : {"Canvas/warCfg/btnStart", "Canvas/warCfg/btnClose", "Canvas/warCfg/btnRewd",
                          "Canvas/warCfg/upMod", "Canvas/warCfg/wtHero1", "Canvas/warCfg/selCard/wtCard1"})
        expectMarked(panel, b, 150);
}

TEST_P(MenuScreens, HeroPageTabs) {
    // Equipment ids count from 1 and the list from 0, so id 3 sets entry 2. This is done before
    // the lobby loads, so that the hero page finds the pieces in the save.
    for (int id : {3, 7, 36, 55}) sd->mysaveData.lsEquip[std::size_t(id - 1)] = 1;
    engine().scenes().loadScene(kLobbySceneName);
    ASSERT_TRUE(stepUntilScene(kLobbySceneName));
    stepFrames(10);
    ASSERT_NO_FATAL_FAILURE(click("Canvas/menu/btnHero"));
    stepFrames(5);
    const Shot equip = shot("hero");
    for (const char* b : {"Canvas/hero/hero_mid/btnUp", "Canvas/hero/heroList/heroBtn_Qishi",
                          "Canvas/hero/hero_right/heroEquips/btnOneKey", "Canvas/hero/hero_right/zb_s"})
        expectMarked(equip, b, 150);
    // Opens the stock from one equipment slot. That picture is only kept, not checked; the skill
    // and relic tabs after it are.
    ASSERT_NO_FATAL_FAILURE(click("Canvas/hero/hero_right/heroEquips/wq"));
    stepFrames(5);
    shot("hero-stock");
    ASSERT_NO_FATAL_FAILURE(click("Canvas/hero/hero_right/sk"));
    stepFrames(5);
    const Shot skills = shot("hero-skills");
    expectMarked(skills, "Canvas/hero/hero_right/heroSkills/btnUp3", 150);
    ASSERT_NO_FATAL_FAILURE(click("Canvas/hero/hero_right/sts"));
    stepFrames(5);
    const Shot relic = shot("hero-relic");
    expectMarked(relic, "Canvas/hero/hero_right/heroSTs/sts_BtnUp", 150);
}

// The shop, forge, card, sign-in and supply pages, a skill pop-up and the pre-battle pools.
TEST_P(MenuScreens, ShopForgeCardsDailyPopupAndPools) {
    // Progress is raised before the lobby loads, so that the lobby is built for a player who is
    // this far on.
    sd->mysaveData.unlock_sc1_lv1 = 30;
    engine().scenes().loadScene(kLobbySceneName);
    ASSERT_TRUE(stepUntilScene(kLobbySceneName));
    stepFrames(10);
    const struct {
        const char* button;
        const char* page;
        const char* name;
        const char* marked;
    } pages[] = {{"btnShop", "shop", "shop", "purseGold"},     {"btnZhuzao", "zhuzao", "forge", "btnClose"},
                 {"btnKapai", "kapai", "cards", "btnClose"},   {"btnQiandao", "qiandao", "signin", "days/qianBean1"},
                 {"btnZhiyuan", "zhiyuan", "supply", "btnClose"}};
    // For the sign-in row this clicks Canvas/menu/btnQiandao, saves "signin", checks
    // Canvas/qiandao/days/qianBean1 and closes with Canvas/qiandao/btnClose. Each page is closed
    // before the next is opened, since the next menu button must be free for the mouse.
    for (const auto& p : pages) {
        ASSERT_NO_FATAL_FAILURE(click(std::string("Canvas/menu/") + p.button));
        stepFrames(30);
        const Shot page = shot(p.name);
        expectMarked(page, std::string("Canvas/") + p.page + "/" + p.marked, 150);
        ASSERT_NO_FATAL_FAILURE(click(std::string("Canvas/") + p.page + "/btnClose"));
        stepFrames(30);
    }
    ASSERT_NO_FATAL_FAILURE(click("Canvas/menu/btnHero"));
    stepFrames(5);
    ASSERT_NO_FATAL_FAILURE(click("Canvas/hero/hero_right/sk"));
    stepFrames(5);
    ASSERT_NO_FATAL_FAILURE(click("Canvas/hero/hero_right/heroSkills/skill3"));
    stepFrames(10);
    const Shot info = shot("hero-skill-info");
    expectMarked(info, "Canvas/hero/skillShow/face", 150);
    ASSERT_NO_FATAL_FAILURE(click("Canvas/hero/btnClose"));
    stepFrames(10);
    ASSERT_NO_FATAL_FAILURE(click("Canvas/btnRound"));
    ASSERT_NO_FATAL_FAILURE(click("Canvas/jiemian/btnSc1"));
    stepFrames(10);
    ASSERT_NO_FATAL_FAILURE(click("Canvas/jiemian/scrol_sc1/rdAll_sc1/rd2"));
    stepFrames(30);
    ASSERT_NO_FATAL_FAILURE(click("Canvas/warCfg/wtHero1"));
    stepFrames(10);
    const Shot heroes = shot("prebattle-heroes");
    expectMarked(heroes, "Canvas/warCfg/showHero/btnClose", 150);
    // The hero pool is closed before the card pool is opened, so the second picture shows the
    // cards alone.
    ASSERT_NO_FATAL_FAILURE(click("Canvas/warCfg/showHero/btnClose"));
    ASSERT_NO_FATAL_FAILURE(click("Canvas/warCfg/selCard/wtCard1"));
    stepFrames(10);
    const Shot cards = shot("prebattle-cards");
    expectMarked(cards, "Canvas/warCfg/showBing/btnClose", 150);
}

// Runs each MenuScreens test once per width. This includes SettingsAndNotice below, because gtest
// pairs tests with values when the program starts and not in the order of the source.
INSTANTIATE_TEST_SUITE_P(Widths, MenuScreens, ::testing::Values(1600, 1280));

TEST_P(MenuScreens, SettingsAndNotice) {
    engine().scenes().loadScene(kLobbySceneName);
    ASSERT_TRUE(stepUntilScene(kLobbySceneName));
    stepFrames(10);
    ASSERT_NO_FATAL_FAILURE(click("Canvas/menu/btnSetting"));
    stepFrames(10);
    const Shot settings = shot("settings");
    for (const char* b : {"MusicOn", "EffOn", "musicTitle", "effTitle", "btnReset", "btnAgree", "btnYinsi",
                          "btnMaker", "btnClose"})
        expectMarked(settings, std::string("Canvas/setting/") + b, 150);
    ASSERT_NO_FATAL_FAILURE(click("Canvas/setting/btnReset"));
    stepFrames(5);
    const Shot confirm = shot("settings-reset");
    for (const char* b : {"txt", "btnYes", "btnNo"}) expectMarked(confirm, std::string("Canvas/setting/confirm/") + b, 150);
    // The confirmation is answered with btnNo and so put away before the next button is clicked.
    ASSERT_NO_FATAL_FAILURE(click("Canvas/setting/confirm/btnNo"));
    ASSERT_NO_FATAL_FAILURE(click("Canvas/setting/btnMaker"));
    stepFrames(30);
    const Shot maker = shot("settings-maker");
    for (const char* b : {"txt", "btnClose"}) expectMarked(maker, std::string("Canvas/setting/maker/") + b, 150);
    ASSERT_NO_FATAL_FAILURE(click("Canvas/setting/maker/btnClose"));
    // The rating prompt of a player past level 23.
    sd->mysaveData.unlock_sc1_lv1 = 24;
    // The lobby is loaded again after the save is changed, so the settings page opens with the new
    // progress.
    engine().scenes().loadScene(kLobbySceneName);
    ASSERT_TRUE(stepUntilScene(kLobbySceneName));
    stepFrames(10);
    ASSERT_NO_FATAL_FAILURE(click("Canvas/menu/btnSetting"));
    stepFrames(30);
    const Shot rate = shot("settings-rate");
    for (const char* b : {"txt", "btnGo", "btnNext"}) expectMarked(rate, std::string("Canvas/setting/saygood/") + b, 150);
    // The prompt lies over the settings page, so it is dismissed before the page's own close
    // button is clicked.
    ASSERT_NO_FATAL_FAILURE(click("Canvas/setting/saygood/btnNext"));
    ASSERT_NO_FATAL_FAILURE(click("Canvas/setting/btnClose"));
    ASSERT_NO_FATAL_FAILURE(click("Canvas/menu/btnGongao"));
    stepFrames(10);
    const Shot notice = shot("notice");
    // The limit is far higher than for a button because this element holds a whole text and not a
    // caption.
    expectMarked(notice, "Canvas/gongao/notice", 2000);
}

TEST_F(ScreensTest, BattleWithHeroesSoldiersMonstersThenPerksAndResult) {
    ASSERT_NO_FATAL_FAILURE(enterBattle(Mod::basic, 2));
    // Six seconds for the first monsters to come on before the units are summoned, then four more
    // for the sides to meet.
    play(6);
    bringUnits();
    play(4);
    // Shows that the card clicks really landed: without a soldier the picture below would not be
    // the one wanted.
    EXPECT_GT(engine().findGameObjectsWithTag(GameData::heroTagBing).size(), 0u) << "no soldier on the field";
    // A kill drops its coin on the field.
    EXPECT_TRUE(BattleDriver(engine(), [this] { stepFrames(1); }).killOne(100));
    // The picture is taken a few frames after the kill, while the dropped coin is still on the
    // field.
    stepFrames(4);
    const Shot battle = screenshot("battle");
    EXPECT_GT(battle.countDiffering(0, 0, width(), height(), battle.at(width() / 2, height() / 2)),
              width() * height() / 20);
    expectMarked(battle, "Canvas/PanelTop/ShowZhao");
    expectMarked(battle, "Canvas/PanelTop/ButtonPause");

    // Plays for up to 3600 frames and stops at the first deal, leaving it open for the picture.
    play(60, true);
    if (dealt()) {
        const Shot perks = screenshot("perks");
        for (const char* b : {"Canvas/sanOneUI/bean1", "Canvas/sanOneUI/bean2", "Canvas/sanOneUI/bean3",
                              "Canvas/sanOneUI/btnVedio"})
            expectMarked(perks, b, 150);
    } else {
        // Not fatal: a missing deal is reported, yet the battle is still played to its end and the
        // result screen checked.
        ADD_FAILURE() << "no perk deal within a minute of play";
    }

    BattleDriver driver(engine(), [this] { stepFrames(1); });
    // A deal photographed above is still open at this point, so the driver starts from a stopped
    // clock and has to answer it.
    ASSERT_TRUE(driver.playToVictory(900));
    play(4);  // the drops come in one after another
    // A clock still at 0 would mean that a deal or a pause is holding the result screen.
    EXPECT_NE(engine().time().timeScale(), 0) << "the result screen waits on something";
    const Shot result = screenshot("victory");
    for (const char* b : {"Canvas/uiSuccess/btnsSuc/ButtonHome", "Canvas/uiSuccess/btnsSuc/ButtonAgain",
                          "Canvas/uiSuccess/btnsSuc/btnVedio"})
        expectMarked(result, b, 150);
}

class ModeScreens : public ScreensTest, public ::testing::WithParamInterface<Mod> {};

// Unlike the longer battle test this brings in no units; it checks that the mode's field is drawn
// and the wave display has words.
TEST_P(ModeScreens, BattleOfTheModeShowsItsField) {
    ASSERT_NO_FATAL_FAILURE(enterBattle(GetParam(), 1));
    play(8);
    // The mode's number goes into the file name, so each mode keeps its own picture.
    const Shot shot = screenshot("battle-mode" + std::to_string(static_cast<int>(GetParam())));
    EXPECT_GT(shot.countDiffering(0, 0, width(), height(), shot.at(width() / 2, height() / 2)), width() * height() / 20);
    expectMarked(shot, "Canvas/PanelTop/ShowWave");
}

// The basic mode is left out here because the battle test above plays it.
INSTANTIATE_TEST_SUITE_P(Modes, ModeScreens, ::testing::Values(Mod::kapai, Mod::fangxian));

}  // namespace
}  // namespace sdltest
