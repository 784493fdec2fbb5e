// The lobby round trip in a real SDL window, driven by mouse events pushed into
// SDL's queue: they reach the game through SdlWindow::poll, Input and the event
// system. The map picks chapter 1 round 2, the pre-battle panel's start button
// opens "Battle2", the battle is won, the result's home button returns to the
// lobby, which shows round 3 open. The rounds clicked and the menu must lie
// inside the window. Screenshots of the lobby and of the battle are checked for
// drawn text (set CL_SHOT_DIR to keep them).
#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "battle/sanOneMgr.h"
#include "combat/EneBeDam.h"
#include "core/AttackEventArgs.h"
#include "core/GameData.h"
#include "core/GameScenes.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/RenderSystem.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/sdl/SdlBackend.h"
#include "lobby/LobbyScene.h"
#include "lobby/UISetting.h"
#include "tests/support/BattleDriver.h"
#include "tests/sdl/SdlFixture.h"

namespace sdltest {
namespace {

constexpr int kW = 1600;
constexpr int kH = 720;
constexpr double kFrame = 1.0 / 60.0;

class LobbyMouseTest : public SdlTest {
protected:
    void SetUp() override {
        SdlTest::SetUp();
        if (IsSkipped()) return;
        SingtonData::resetForTests();
        std::filesystem::create_directories(dir_ / "data");
        const char* keep = std::getenv("CL_SHOT_DIR");
        shotDir_ = keep && *keep ? std::filesystem::path(keep) : dir_ / "shots";
        std::filesystem::create_directories(shotDir_);

        const char* content = std::getenv("CL_CONTENT_DIR");
        engine::EngineConfig cfg;
        cfg.dataDir = dir_ / "data";
        cfg.contentDir = engine::Resources::locateContentDir(content ? content : "");
        cfg.seed = 20240607;
        cfg.frameTime = kFrame;
        cfg.screenWidth = kW;
        cfg.screenHeight = kH;
        engine::sdl::SdlOptions so;
        so.width = kW;
        so.height = kH;
        so.vsync = false;
        so.audio = false;
        so.contentDir = cfg.contentDir;
        engine_ = std::make_unique<engine::Engine>(cfg, engine::sdl::createBackend(so));
        ASSERT_EQ(engine_->backend().window->width(), kW);
        ASSERT_EQ(engine_->backend().window->height(), kH);
        engine_->service<engine::Input>();
        engine::RenderSystem::ensure(*engine_);
        registerGameScenes(*engine_);

        sd = SingtonData::getInstance();
        SaveData& sv = sd->mysaveData;
        // No tutorial chain in the way.
        for (bool* f : {&sv.ifTchNe1, &sv.ifTchNe2, &sv.ifTchNe3, &sv.ifTchNe4, &sv.ifTchNe5, &sv.ifTchNe6,
                        &sv.ifTchNe7, &sv.ifTchNe8, &sv.ifTeach3, &sv.ifTeach7, &sv.ifTeach8, &sv.ifTeach9,
                        &sv.ifTeach10, &sv.ifTeach11, &sv.ifTeach12, &sv.ifTchPao, &sv.ifTeachBatl,
                        &sv.ifTeachCfgHero, &sv.ifTeachCard1, &sv.ifTchCfgHer3})
            *f = false;
        sv.ifHaveFail = true;
        sv.unlock_sc1_lv1 = 1;
        sv.LaseRoundNum = 1;
    }

    void TearDown() override {
        engine_.reset();
        SingtonData::resetForTests();
        SdlTest::TearDown();
    }

    engine::Engine& engine() { return *engine_; }
    void stepFrames(int n) {
        for (int i = 0; i < n; ++i) engine().step(kFrame);
    }
    bool stepUntilScene(std::string_view name, int frames = 20) {
        for (int i = 0; i < frames && engine().scenes().activeSceneName() != name; ++i) stepFrames(1);
        return engine().scenes().activeSceneName() == name;
    }

    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    static SDL_Event button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        return e;
    }

    // Clicks the centre of an active interface element with the mouse: move and
    // press in one frame, move and release in the next. The element's rectangle is
    // in screen pixels with y upwards; the window's y runs downwards.
    void click(std::string_view path) {
        SCOPED_TRACE(std::string(path));
        engine::GameObject* go = engine().find(path);
        ASSERT_NE(go, nullptr) << "no active object " << path;
        auto* rt = go->getComponent<engine::RectTransform>();
        ASSERT_NE(rt, nullptr);
        const engine::Rect r = rt->screenRect();
        const engine::Vec2 c{r.x + r.width / 2, r.y + r.height / 2};
        const int wx = int(std::lround(c.x));
        const int wy = int(std::lround(float(kH - 1) - c.y));
        ASSERT_TRUE(wx >= 0 && wx < kW && wy >= 0 && wy < kH) << "centre " << c.x << "," << c.y << " is off the window";

        auto& input = engine().service<engine::Input>();
        push(motion(wx, wy));
        push(button(SDL_MOUSEBUTTONDOWN, wx, wy));
        stepFrames(1);
        // The press came through the window, at the element's place on the screen.
        ASSERT_TRUE(input.getMouseButtonDown(0));
        EXPECT_NEAR(input.mousePosition().x, c.x, 1.0f);
        EXPECT_NEAR(input.mousePosition().y, c.y, 1.0f);
        EXPECT_TRUE(rt->containsScreenPoint(input.mousePosition()));
        push(motion(wx, wy));
        push(button(SDL_MOUSEBUTTONUP, wx, wy));
        stepFrames(1);
        ASSERT_TRUE(input.getMouseButtonUp(0));
    }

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

    // Saves the last frame and loads it back.
    Shot screenshot(const std::string& name) {
        const auto png = shotDir_ / (name + ".png");
        Shot shot;
        EXPECT_TRUE(engine().backend().renderer->saveScreenshot(png.string())) << png;
        EXPECT_TRUE(shot.load(png)) << png;
        EXPECT_EQ(shot.width(), kW);
        EXPECT_EQ(shot.height(), kH);
        return shot;
    }

    // Pixels of an element's rectangle that stand out from its most common colour
    // (letters, icons, rings drawn over the element's fill).
    static int markedPixels(const Shot& shot, const engine::GameObject* go) {
        const engine::Rect r = go->getComponent<engine::RectTransform>()->screenRect();
        const int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
        const int x1 = std::min(kW, int(r.xMax())), y1 = std::min(kH, int(r.yMax()));
        std::map<int, int> counts;
        Rgb fill;
        int best = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb p = shot.at(x, y);
                const int n = ++counts[(p.r << 16) | (p.g << 8) | p.b];
                if (n > best) {
                    best = n;
                    fill = p;
                }
            }
        return x1 > x0 && y1 > y0 ? shot.countDiffering(x0, y0, x1 - x0, y1 - y0, fill) : 0;
    }

    UISetting* ui() { return engine().find("Canvas")->getComponent<UISetting>(); }
    BattleDriver driver() {
        return BattleDriver(engine(), [this] { stepFrames(1); });
    }
    SpawnManager* spm() { return driver().spawnManager(); }
    UIManager* battleUi() { return driver().battleScreen(); }
    bool won() { return driver().won(); }
    void killAll() { driver().killAll(); }
    bool playToVictory(double limit) { return driver().playToVictory(limit); }

    std::string saveFile() const {
        std::ifstream in(dir_ / "data" / std::string(SingtonData::kSaveName), std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    std::unique_ptr<engine::Engine> engine_;
    std::filesystem::path shotDir_;
    SingtonData* sd = nullptr;
};

TEST_F(LobbyMouseTest, MapToBattleToVictoryAndBackWithTheMouse) {
    engine().scenes().loadScene(kLobbySceneName);
    ASSERT_TRUE(stepUntilScene(kLobbySceneName));
    stepFrames(10);

    // The lobby as drawn: the menu's round button carries its caption.
    {
        const Shot lobby = screenshot("lobby");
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
        const Shot panel = screenshot("prebattle");
        engine::GameObject* start = engine().find("Canvas/warCfg/btnStart");
        ASSERT_NE(start, nullptr);
        EXPECT_GT(markedPixels(panel, start), 50);
    }
    ASSERT_NO_FATAL_FAILURE(click("Canvas/warCfg/btnStart"));
    ASSERT_TRUE(stepUntilScene("Battle2"));
    EXPECT_EQ(sd->mysaveData.LaseRoundNum, 2);
    stepFrames(120);
    {
        const Shot battle = screenshot("battle");
        EXPECT_GT(battle.countDiffering(0, 0, kW, kH, battle.at(kW / 2, kH / 2)), kW * kH / 20);
    }

    ASSERT_TRUE(playToVictory(900));
    EXPECT_EQ(sd->mysaveData.unlock_sc1_lv1, 2);
    stepFrames(60);  // the result panel settles
    {
        const Shot result = screenshot("victory");
        engine::GameObject* home = engine().find("Canvas/uiSuccess/btnsSuc/ButtonHome");
        ASSERT_NE(home, nullptr);
        EXPECT_GT(markedPixels(result, home), 50);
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
    screenshot("lobby-after");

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
