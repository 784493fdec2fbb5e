/*
 * Makes an engine on the null back end over a new temporary folder, advances it in fixed frames
 * and takes both down again. The helpers work only between SetUp and TearDown, since the engine
 * pointer is empty outside them. Input helpers inject an event and then step, so the game has
 * handled it when they return. Failed scene loads and object look-ups throw, which ends the test
 * with a message instead of a null pointer.
 */
#include "tests/support/TestEngine.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "core/SingtonData.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/RenderSystem.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/null/NullAudio.h"
#include "engine/null/NullBackend.h"
#include "engine/null/NullRenderer.h"
#include "engine/null/NullWindow.h"
#include "tests/support/TempDir.h"

void TestEngine::SetUp() {
    dataDir_ = TempDir::make("cl-test");
    engine::EngineConfig cfg;
    cfg.dataDir = dataDir_;
    const char* content = std::getenv("CL_CONTENT_DIR");
    cfg.contentDir = engine::Resources::locateContentDir(content ? content : "");
    cfg.seed = kSeed;
    cfg.frameTime = kFrame;
    cfg.screenWidth = kScreenWidth;
    cfg.screenHeight = kScreenHeight;
    // Runs after the defaults so that a derived fixture can override them, and before the engine
    // and back end are made, so both get the changed screen size.
    configure(cfg);
    engine_ = std::make_unique<engine::Engine>(cfg, engine::null::createBackend(cfg.screenWidth, cfg.screenHeight));
    engine_->service<engine::Input>();
    engine::RenderSystem::ensure(*engine_);
}

void TestEngine::TearDown() {
    // The engine goes first, so it no longer exists when its data folder is deleted.
    engine_.reset();
    TempDir::remove(dataDir_);
}

void TestEngine::loadScene(std::string_view name) {
    auto& scenes = engine().scenes();
    // The name alone would not do: when the active scene is loaded again it matches at once, while
    // the count shows that a new load took place.
    const int before = scenes.loadCount();
    scenes.loadScene(name);
    // An immediate load takes effect at the end of the frame it was asked in.
    for (int i = 0; i < 10 && (scenes.loadCount() == before || scenes.activeSceneName() != name); ++i) engine().step(kFrame);
    if (scenes.activeSceneName() != name)
        throw std::runtime_error("TestEngine: scene \"" + std::string(name) + "\" did not load");
}

void TestEngine::stepFrames(int n) {
    for (int i = 0; i < n; ++i) engine().step(kFrame);
}

void TestEngine::stepSeconds(double seconds) {
    const double target = engine().time().timeExact() + seconds;
    // At scale 1, 0.5 s takes 30 frames, and at scale 0.5 it takes 60. The 1e-9 absorbs rounding
    // in the summed frame times, which could otherwise cost an extra frame.
    while (engine().time().timeExact() + 1e-9 < target) {
        // Checked before each frame, because a step may itself pause the game, and the loop would
        // then never reach its target.
        if (engine().time().timeScale() <= 0) throw std::logic_error("TestEngine::stepSeconds: the time scale is 0");
        engine().step(kFrame);
    }
}

void TestEngine::pressAt(engine::Vec2 screen) {
    auto& input = engine().service<engine::Input>();
    input.injectPointerMove(screen);
    input.injectPointerDown(screen);
    engine().step(kFrame);
}

void TestEngine::releaseAt(engine::Vec2 screen) {
    auto& input = engine().service<engine::Input>();
    input.injectPointerMove(screen);
    input.injectPointerUp(screen);
    engine().step(kFrame);
}

void TestEngine::tapAt(engine::Vec2 screen) {
    // Press and release each get their own frame, so the game sees the pointer held down before it
    // goes up.
    pressAt(screen);
    releaseAt(screen);
}

void TestEngine::tapUi(std::string_view path) {
    engine::GameObject* go = object(path);
    auto* rt = go->getComponent<engine::RectTransform>();
    if (!rt) throw std::runtime_error("TestEngine::tapUi: \"" + std::string(path) + "\" has no RectTransform");
    tapAt(rt->screenCenter());
}

engine::GameObject* TestEngine::object(std::string_view path) {
    engine::GameObject* go = engine().find(path);
    if (!go) throw std::runtime_error("TestEngine: no active object \"" + std::string(path) + "\"");
    return go;
}

const engine::DrawList& TestEngine::lastFrame() { return renderer().lastFrame(); }

const std::vector<engine::AudioCommand>& TestEngine::audioLog() { return audio().log(); }

std::optional<std::string> TestEngine::dataFile(std::string_view name) const {
    SingtonData::waitForWrites();  // the save file is written in the background
    // The name is taken as UTF-8 whatever the platform's narrow encoding, and binary mode keeps
    // the bytes as written.
    std::ifstream in(dataDir_ / std::filesystem::path(std::u8string(name.begin(), name.end())), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

engine::null::NullWindow& TestEngine::window() { return *engine::null::windowOf(engine().backend()); }
engine::null::NullRenderer& TestEngine::renderer() { return *engine::null::rendererOf(engine().backend()); }
engine::null::NullAudio& TestEngine::audio() { return *engine::null::audioOf(engine().backend()); }
