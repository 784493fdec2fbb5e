// The lobby round trip in a real SDL window, driven by mouse events pushed into
// SDL's queue: they reach the game through SdlWindow::poll, Input and the event
// system. The map picks chapter 1 round 2, the pre-battle panel's start button
// opens "Battle2", the battle is won, the result's home button returns to the
// lobby, which shows round 3 open. The rounds clicked and the menu must lie
// inside the window. Screenshots of the lobby and of the battle are checked for
// drawn text (set CL_SHOT_DIR to keep them).
#include <string>

#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "battle/sanOneMgr.h"
#include "combat/EneBeDam.h"
#include "core/AttackEventArgs.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "lobby/LobbyScene.h"
#include "lobby/UISetting.h"
#include "tests/support/BattleDriver.h"
#include "tests/sdl/SdlGameFixture.h"

namespace sdltest {
namespace {

constexpr int kW = 1600;
constexpr int kH = 720;

class LobbyMouseTest : public BattleDriving<SdlGameTest> {
protected:
    // A round's node of chapter 1 should be inside the map's visible strip. When
    // it is not, the failure is recorded and the strip is moved under it, so the
    // rest of the loop still runs with the mouse.
    void expectOnMap(int round) {
        engine::GameObject* view = engine().find("Canvas/jiemian/scrol_sc1");
        engine::GameObject* strip = engine().find("Canvas/jiemian/scrol_sc1/rdAll_sc1");
        engine::GameObject* node = engine().find("Canvas/jiemian/scrol_sc1/rdAll_sc1/rd" + std::to_string(round));
        ASSERT_TRUE(view && strip && node);
        const engine::Rect v = view->getComponent<engine::RectTransform>()->screenRect();
        const engine::Vec2 c = node->getComponent<engine::RectTransform>()->screenCenter();
        const bool inView = v.contains(c) && c.x >= 0 && c.x < kW && c.y >= 0 && c.y < kH;
        EXPECT_TRUE(inView) << "round " << round << " is drawn at " << c.x << "," << c.y
                            << ", outside the map view " << v.x << ".." << v.xMax() << " x " << v.y << ".." << v.yMax();
        if (inView) return;
        engine::Transform* t = strip->transform();
        engine::Vec3 p = t->localPosition();
        p.x -= (c.x - (v.x + v.width / 2)) / t->lossyScale().x;
        t->setLocalPosition(p);
        stepFrames(1);
    }

    UISetting* ui() { return engine().find("Canvas")->getComponent<UISetting>(); }
};

TEST_F(LobbyMouseTest, MapToBattleToVictoryAndBackWithTheMouse) {
    engine().scenes().loadScene(kLobbySceneName);
    ASSERT_TRUE(stepUntilScene(kLobbySceneName));
    stepFrames(10);

    // The lobby as drawn: the menu's round button carries its caption.
    {
        const Shot lobby = screenshot("roundtrip-lobby");
        engine::GameObject* round = engine().find("Canvas/btnRound");
        ASSERT_NE(round, nullptr);
        EXPECT_GT(markedPixels(lobby, round), 50);
        EXPECT_GT(lobby.countDiffering(0, 0, kW, kH, lobby.at(0, 0)), kW * kH / 20);
        // The top bar and the menu row are whole inside the window.
        for (const char* name : {"btnHero", "btnSetting", "btnQuit"}) {
            engine::GameObject* b = engine().find(name);
            ASSERT_NE(b, nullptr) << name;
            const engine::Rect r = b->getComponent<engine::RectTransform>()->screenRect();
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.xMax() <= float(kW) && r.yMax() <= float(kH))
                << name << " at " << r.x << "," << r.y << " size " << r.width << "x" << r.height;
        }
    }

    ASSERT_NO_FATAL_FAILURE(click("Canvas/btnRound"));
    ASSERT_NO_FATAL_FAILURE(click("Canvas/jiemian/btnSc1"));
    ASSERT_NO_FATAL_FAILURE(expectOnMap(2));
    ASSERT_NO_FATAL_FAILURE(click("Canvas/jiemian/scrol_sc1/rdAll_sc1/rd2"));
    stepFrames(1);
    ASSERT_EQ(sd->sceneNum, 1);
    ASSERT_EQ(sd->roundNum, 2);
    ASSERT_TRUE(sd->ifGameNew);
    ASSERT_TRUE(sd->ifBackRd);

    // The pre-battle panel is up; its start button opens the battle.
    stepFrames(30);
    {
        const Shot panel = screenshot("roundtrip-prebattle");
        engine::GameObject* start = engine().find("Canvas/warCfg/btnStart");
        ASSERT_NE(start, nullptr);
        EXPECT_GT(markedPixels(panel, start), 50);
    }
    ASSERT_NO_FATAL_FAILURE(click("Canvas/warCfg/btnStart"));
    ASSERT_TRUE(stepUntilScene("Battle2"));
    EXPECT_EQ(sd->mysaveData.LaseRoundNum, 2);
    stepFrames(120);
    {
        const Shot battle = screenshot("roundtrip-battle");
        EXPECT_GT(battle.countDiffering(0, 0, kW, kH, battle.at(kW / 2, kH / 2)), kW * kH / 20);
    }

    ASSERT_TRUE(playToVictory(900));
    EXPECT_EQ(sd->mysaveData.unlock_sc1_lv1, 2);
    stepFrames(60);  // the result panel settles
    {
        const Shot result = screenshot("roundtrip-victory");
        engine::GameObject* home = engine().find("Canvas/uiSuccess/btnsSuc/ButtonHome");
        ASSERT_NE(home, nullptr);
        EXPECT_GT(markedPixels(result, home), 50);
        // The gold won reads under its coin.
        engine::GameObject* count = engine().find("Canvas/uiSuccess/drops/drop2/count");
        ASSERT_NE(count, nullptr);
        EXPECT_GT(markedPixels(result, count), 60);
    }
    ASSERT_NO_FATAL_FAILURE(click("Canvas/uiSuccess/btnsSuc/ButtonHome"));
    ASSERT_TRUE(stepUntilScene(kLobbySceneName));
    stepFrames(3);

    // The map is open on chapter 1; once the line to round 3 has pulsed its ring shows.
    UISetting* u = ui();
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->jiemian->activeSelf());
    EXPECT_TRUE(u->scrol_sc1->activeSelf());
    EXPECT_FALSE(u->scrol_sc2->activeSelf());
    stepFrames(180);
    EXPECT_TRUE(u->lsQuan_sc1[2]->activeSelf());
    EXPECT_EQ(u->jindu1->text(), "3");
    EXPECT_NE(saveFile().find("\"unlock_sc1_lv1\":2"), std::string::npos);
    screenshot("roundtrip-lobby-after");

    // Round 3 opens with the mouse.
    sd->ifBackRd = false;
    ASSERT_NO_FATAL_FAILURE(expectOnMap(3));
    ASSERT_NO_FATAL_FAILURE(click("Canvas/jiemian/scrol_sc1/rdAll_sc1/rd3"));
    stepFrames(1);
    EXPECT_TRUE(sd->ifBackRd);
    EXPECT_EQ(sd->sceneNum, 1);
    EXPECT_EQ(sd->roundNum, 3);
}

}  // namespace
}  // namespace sdltest
