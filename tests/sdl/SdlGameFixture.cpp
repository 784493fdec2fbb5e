/*
 * Runs the game in an SDL window and drives it as a player would, by putting mouse events into
 * SDL's queue and stepping the engine a fixed time per frame. Setup resets the shared game data,
 * prepares the folders, builds the engine over its own back end and registers the scenes; the
 * window size and the new-player choice are read there, so they must be set earlier. Clicks start
 * from a layout rectangle, are turned into window coordinates and are checked again in Input after
 * a step. Results are read from screenshots or from the save file on disk.
 */
#include "tests/sdl/SdlGameFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "apps/GameScenes.h"
#include "core/SingtonData.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/RenderSystem.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/sdl/SdlBackend.h"
#include "tests/support/SkipTutorials.h"

namespace sdltest {

void SdlGameTest::SetUp() {
    SdlTest::SetUp();
    // The base SetUp may have skipped for lack of a display. Its skip does not stop this function,
    // and without this check a window would be opened anyway.
    if (IsSkipped()) return;
    SingtonData::resetForTests();
    std::filesystem::create_directories(dir_ / "data");
    const char* keep = std::getenv("CL_SHOT_DIR");
    // An unset and an empty variable both mean the temporary folder, whose pictures go away in
    // TearDown. A folder named by the variable lies outside that cleanup and keeps them.
    shotDir_ = keep && *keep ? std::filesystem::path(keep) : dir_ / "shots";
    std::filesystem::create_directories(shotDir_);

    const char* content = std::getenv("CL_CONTENT_DIR");
    engine::EngineConfig cfg;
    cfg.dataDir = dir_ / "data";
    cfg.contentDir = engine::Resources::locateContentDir(content ? content : "");
    cfg.seed = 20240607;
    cfg.frameTime = kFrame;
    cfg.screenWidth = w_;
    cfg.screenHeight = h_;
    engine::sdl::SdlOptions so;
    so.width = w_;
    so.height = h_;
    so.vsync = false;
    so.audio = false;
    // The renderer gets the folder already resolved for the engine, so both read the same content.
    so.contentDir = cfg.contentDir;
    // The engine takes the back end, and the inherited `backend_` stays empty. Tests built on this
    // class therefore use screenshot() and not the base class's shoot().
    engine_ = std::make_unique<engine::Engine>(cfg, engine::sdl::createBackend(so));
    ASSERT_EQ(engine_->backend().window->width(), w_);
    ASSERT_EQ(engine_->backend().window->height(), h_);
    engine_->service<engine::Input>();
    engine::RenderSystem::ensure(*engine_);
    registerGameScenes(*engine_);

    sd = SingtonData::getInstance();
    if (!newPlayer_) skipTutorials(sd->mysaveData);  // no tutorial chain in the way
}

void SdlGameTest::TearDown() {
    // The engine is destroyed before the shared game data is reset. The base class comes last
    // because it deletes `dir_`, which holds the data folder.
    engine_.reset();
    SingtonData::resetForTests();
    SdlTest::TearDown();
}

void SdlGameTest::stepFrames(int n) {
    for (int i = 0; i < n; ++i) engine().step(kFrame);
}

bool SdlGameTest::stepUntilScene(std::string_view name, int frames) {
    // The name is checked before each step, so a scene that is already active costs no frames. The
    // check after the loop catches a scene reached by the very last step.
    for (int i = 0; i < frames && engine().scenes().activeSceneName() != name; ++i) stepFrames(1);
    return engine().scenes().activeSceneName() == name;
}

// SDL copies the event into its queue, so a local one is enough. A result of 1 means queued; 0
// means an event filter dropped it.
void SdlGameTest::push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

SDL_Event SdlGameTest::motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event SdlGameTest::button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Screen points have y upwards; the window's y runs downwards.
void SdlGameTest::clickAt(engine::Vec2 c) {
    const int wx = int(std::lround(c.x));
    // At height 720, screen y 0 becomes window row 719 and y 719 becomes row 0. A centre at y
    // 100.4 gives 618.6, rounded to 619.
    const int wy = int(std::lround(float(h_ - 1) - c.y));
    ASSERT_TRUE(wx >= 0 && wx < w_ && wy >= 0 && wy < h_) << "point " << c.x << "," << c.y << " is off the window";
    auto& input = engine().service<engine::Input>();
    push(motion(wx, wy));
    push(button(SDL_MOUSEBUTTONDOWN, wx, wy));
    stepFrames(1);
    // The press came through the window, at that place on the screen.
    ASSERT_TRUE(input.getMouseButtonDown(0));
    // One pixel of tolerance absorbs the rounding to whole window coordinates.
    EXPECT_NEAR(input.mousePosition().x, c.x, 1.0f);
    EXPECT_NEAR(input.mousePosition().y, c.y, 1.0f);
    push(motion(wx, wy));
    push(button(SDL_MOUSEBUTTONUP, wx, wy));
    // The release gets a frame of its own, so Input reports press and release in separate steps
    // and each can be checked.
    stepFrames(1);
    ASSERT_TRUE(input.getMouseButtonUp(0));
}

void SdlGameTest::click(std::string_view path) {
    // Adds the element's path to failures reported inside clickAt, which knows just the point.
    SCOPED_TRACE(std::string(path));
    engine::GameObject* go = engine().find(path);
    ASSERT_NE(go, nullptr) << "no active object " << path;
    auto* rt = go->getComponent<engine::RectTransform>();
    ASSERT_NE(rt, nullptr);
    const engine::Rect r = rt->screenRect();
    const engine::Vec2 c{r.x + r.width / 2, r.y + r.height / 2};
    EXPECT_TRUE(rt->containsScreenPoint(c));
    ASSERT_NO_FATAL_FAILURE(clickAt(c));
}

Shot SdlGameTest::screenshot(const std::string& name) {
    const auto png = shotDir_ / (name + ".png");
    Shot shot;
    EXPECT_TRUE(engine().backend().renderer->saveScreenshot(png.string())) << png;
    EXPECT_TRUE(shot.load(png)) << png;
    EXPECT_EQ(shot.width(), w_);
    EXPECT_EQ(shot.height(), h_);
    return shot;
}

// Works in two passes: the first finds the most common exact colour in the element's rectangle,
// the second counts the pixels that are not near it. The object must have a RectTransform.
int SdlGameTest::markedPixels(const Shot& shot, const engine::GameObject* go) const {
    const engine::Rect r = go->getComponent<engine::RectTransform>()->screenRect();
    // The rectangle is cut to the window, so pixels outside it do not enter the colour count.
    const int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
    const int x1 = std::min(w_, int(r.xMax())), y1 = std::min(h_, int(r.yMax()));
    std::map<int, int> counts;
    Rgb fill;
    int best = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgb p = shot.at(x, y);
            // Packs the three channels into one map key: {1, 2, 3} becomes 0x010203.
            const int n = ++counts[(p.r << 16) | (p.g << 8) | p.b];
            if (n > best) {
                best = n;
                fill = p;
            }
        }
    // An element wholly off the window leaves an empty range after the cut, and the answer is 0.
    return x1 > x0 && y1 > y0 ? shot.countDiffering(x0, y0, x1 - x0, y1 - y0, fill) : 0;
}

std::string SdlGameTest::saveFile() const {
    // The writer thread may still hold the last save: the file is read once it has landed.
    SingtonData::flushPending();
    SingtonData::waitForWrites();
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(dir_ / "data" / std::string(SingtonData::kSaveName), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace sdltest
