// A new player's first session in a real SDL window with the mouse alone: the
// loading scene's agreement and start button, then the scripted first battle
// played by clicking where the tutorial's hand points, the outro and the lobby.
// Screenshots of the intro, a lesson with its ring and hand, and the victory
// are checked for drawn text (set CL_SHOT_DIR to keep them).
#include <string>

#include "battle/UIManager.h"
#include "core/LoadingS.h"
#include "core/LoadingScene.h"
#include "core/SingtonData.h"
#include "core/gomore.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "lobby/LobbyScene.h"
#include "tests/sdl/SdlGameFixture.h"
#include "tests/support/TeachDriver.h"
#include "tutorial/PanelFashi.h"
#include "tutorial/PanelNew1.h"
#include "tutorial/PanelNew2.h"
#include "tutorial/shoumove.h"

namespace sdltest {
namespace {

class NewPlayerMouseTest : public SdlGameTest {
protected:
    void SetUp() override {
        keepNewPlayer();
        SdlGameTest::SetUp();
    }
    bool shown(const engine::Ref<engine::GameObject>& r) { return r.get() && r->activeInHierarchy(); }
};

TEST_F(NewPlayerMouseTest, LoadingScreenToLobbyThroughTheFirstBattle) {
    engine().scenes().loadScene(std::string(kLoadingSceneName));
    ASSERT_TRUE(stepUntilScene(kLoadingSceneName));
    ASSERT_NE(gomore::Instance.get(), nullptr);
    gomore::Instance->reachable = [] { return true; };
    auto* ls = engine().findObjectOfType<LoadingS>();
    ASSERT_NE(ls, nullptr);
    for (int i = 0; i < 300 && !shown(ls->uiAgree); ++i) stepFrames(1);
    ASSERT_NO_FATAL_FAILURE(click("Canvas/uiAgree/btnAgree"));
    for (int i = 0; i < 900 && !ls->iffish; ++i) stepFrames(1);
    ASSERT_TRUE(ls->iffish);
    stepFrames(2);
    // The network's answer: reachable, with a time.
    gomore::Instance->netOk = true;
    gomore::Instance->netTime = engine::DateTime(2026, 12, 18, 9, 30, 0);
    ASSERT_NO_FATAL_FAILURE(click("Canvas/btnStart"));
    ASSERT_TRUE(stepUntilScene("Battle2", 120));

    TeachDriver driver(engine());
    bool introShot = false, lessonShot = false, victoryShot = false;
    for (int frame = 0; frame < 60 * 60 * 10 && engine().scenes().activeSceneName() == "Battle2"; ++frame) {
        UIManager* ui = UIManager::GetInstance();
        // The intro once its first text is on screen.
        if (!introShot && ui && shown(ui->showTchNe1)) {
            auto* intro = ui->showTchNe1->getComponent<PanelNew1>();
            if (intro && intro->step == 11) {
                const Shot shot = screenshot("intro");
                EXPECT_GT(markedPixels(shot, intro->texShowFs.get()), 100) << "the mage's words";
                EXPECT_GT(markedPixels(shot, intro->logFs.get()), 50) << "the mage's portrait";
                introShot = true;
            }
        }
        // The victory under the outro.
        auto* outro = ui && shown(ui->showTchNe2) ? ui->showTchNe2->getComponent<PanelNew2>() : nullptr;
        if (!victoryShot && outro && outro->step == 2) {
            const Shot shot = screenshot("victory");
            EXPECT_GT(markedPixels(shot, ui->suc_show1.get()), 100) << "the victory banner";
            EXPECT_GT(markedPixels(shot, outro->texShowFs.get()), 200) << "the outro's words";
            victoryShot = true;
        }
        if (auto p = driver.nextTap()) {
            // A lesson with its ring and hand: the mage's summon beside circle 1.
            if (!lessonShot && driver.lastKind() == "hand" && ui && shown(ui->teach1)) {
                // The ring is up; the second text is read out to its end first.
                auto* lesson = ui->teach1->getComponent<PanelFashi>();
                for (int i = 0; i < 600 && lesson->step != 3; ++i) stepFrames(1);
                const Shot shot = screenshot("lesson");
                EXPECT_GT(markedPixels(shot, lesson->texShow.get()), 200) << "the lesson's words";
                engine::GameObject* hand = engine().findObjectOfType<shoumove>()->gameObject();
                EXPECT_GT(markedPixels(shot, hand), 20) << "the hand's label";
                lessonShot = true;
            }
            ASSERT_NO_FATAL_FAILURE(clickAt(*p)) << driver.lastKind();
            stepFrames(3);
        } else {
            stepFrames(1);
        }
    }
    ASSERT_EQ(engine().scenes().activeSceneName(), kLobbySceneName) << "stuck at wave " << sd->nowWave;
    EXPECT_TRUE(introShot);
    EXPECT_TRUE(lessonShot);
    EXPECT_TRUE(victoryShot);
    stepFrames(10);
    screenshot("lobby");
    EXPECT_FALSE(sd->mysaveData.ifTchNe1);
    EXPECT_FALSE(sd->mysaveData.ifTchNe2);
    EXPECT_TRUE(sd->mysaveData.hero(GameData::HeroType::Jujishou).unLock);
    const std::string save = saveFile();
    EXPECT_NE(save.find("\"ifTchNe1\":false"), std::string::npos);
}

}  // namespace
}  // namespace sdltest
