// Crystal Lanes: the game in an SDL window, or headless on the null back end.
#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>

#include "apps/GameScenes.h"
#include "apps/crystal-lanes/BuiltInContent.h"
#include "engine/AppOptions.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RenderSystem.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/null/NullBackend.h"
#include "engine/null/NullRenderer.h"
#ifdef CL_HAVE_SDL
#include "engine/sdl/SdlBackend.h"
#endif

namespace {

// The engine config, the null back end and the SDL window take their size from this one pair, so
// they agree.
constexpr int kWidth = 1600;
constexpr int kHeight = 720;
constexpr double kFrame = 1.0 / 60.0;
constexpr double kMaxFrame = 1.0 / 3.0;  // a longer stall counts as this much

// The content folder is resolved here, from the command-line choice and the built-in path;
// runWindowed hands the resolved folder to SDL as well.
engine::EngineConfig configFrom(const engine::AppOptions& o) {
    engine::EngineConfig cfg;
    cfg.dataDir = o.dataDir;
    cfg.contentDir = engine::Resources::locateContentDir(o.contentDir, builtInContentDir());
    if (o.seed) {
        cfg.seed = *o.seed;
    } else {
        // Without a given seed, two clocks are mixed so that runs differ. Both run modes log the
        // seed, so a run can be repeated by passing it back.
        cfg.seed = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                   std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    }
    cfg.frameTime = kFrame;
    cfg.screenWidth = kWidth;
    cfg.screenHeight = kHeight;
    return cfg;
}

void startGame(engine::Engine& e) {
    // Input polls the window and RenderSystem presents each frame, from the first frame on.
    e.service<engine::Input>();
    engine::RenderSystem::ensure(e);
    const std::string first = registerGameScenes(e);
    e.scenes().loadScene(first);
}

// The end of the run and the last save; a write that fails leaves progress unsaved,
// which the exit code tells.
int finalSave(engine::Engine& e) {
    if (endGame(e)) return 0;
    std::cerr << "crystal-lanes: the last save could not be written\n";
    return 3;
}

// No frame count means no limit. A count of 3 runs frames 0, 1 and 2; a count of 0 runs none, yet
// the game is still started and saved.
bool framesLeft(const engine::AppOptions& o, long long done) { return !o.frames || done < *o.frames; }

int runHeadless(const engine::AppOptions& o) {
    engine::Engine e(configFrom(o), engine::null::createBackend(kWidth, kHeight));
    // Nobody reads the frames of a headless run.
    engine::null::rendererOf(e.backend())->setKeepFrames(false);
    engine::log::info("seed " + std::to_string(e.config().seed));
    startGame(e);
    // Each step is exactly 1/60 s with no waiting, so 600 frames are ten seconds of game time
    // however fast the machine is.
    for (long long n = 0; framesLeft(o, n) && !e.quitRequested(); ++n) e.step(kFrame);
    return finalSave(e);
}

int runWindowed(const engine::AppOptions& o) {
#ifdef CL_HAVE_SDL
    engine::sdl::SdlOptions so;
    so.width = kWidth;
    so.height = kHeight;
    so.fontPath = o.font;
    const engine::EngineConfig cfg = configFrom(o);
    so.contentDir = cfg.contentDir;
    engine::Engine e(cfg, engine::sdl::createBackend(so));
    engine::log::info("seed " + std::to_string(e.config().seed));
    startGame(e);
    using Clock = std::chrono::steady_clock;
    const auto pace = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
    auto last = Clock::now();
    for (long long n = 0; framesLeft(o, n) && !e.quitRequested(); ++n) {
        const auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // Almost no time has passed since the clock was read before the loop, so the first frame
        // gets a full 1/60 s instead of a step near zero.
        if (n == 0) dt = kFrame;
        // A two-second stall moves the game on by a third of a second; the rest is dropped, not
        // caught up.
        if (dt > kMaxFrame) dt = kMaxFrame;
        e.step(dt);
        // No faster than 60 frames a second.
        const auto next = now + pace;
        // The wait is measured from the start of the frame: a step of 5 ms sleeps about 11.7 ms,
        // and one longer than 16.7 ms does not sleep.
        if (Clock::now() < next) std::this_thread::sleep_until(next);
    }
    // The picture of the last frame before the objects go.
    bool shot = true;
    if (!o.screenshot.empty()) {
        // A back end without a renderer counts as a failed screenshot.
        shot = e.backend().renderer && e.backend().renderer->saveScreenshot(o.screenshot);
        if (shot) engine::log::info("screenshot written to " + o.screenshot);
        else std::cerr << "crystal-lanes: could not write the screenshot " << o.screenshot << "\n";
    }
    const int saved = finalSave(e);
    // A failed screenshot gives 1 and hides a failed save's 3; the save has been attempted by then
    // either way.
    return shot ? saved : 1;
#else
    (void)o;
    std::cerr << "crystal-lanes: this build has no window (built without SDL); run with --headless\n";
    return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    engine::AppOptions opts;
    try {
        opts = engine::AppOptions::parse(argc, argv);
    } catch (const std::invalid_argument& err) {
        std::cerr << "crystal-lanes: " << err.what() << "\n" << engine::AppOptions::usage("crystal-lanes");
        return 2;
    }
    engine::log::setDebugEnabled(opts.debugLog);
    if (opts.help) {
        std::cout << engine::AppOptions::usage("crystal-lanes");
        return 0;
    }
    try {
        return opts.headless ? runHeadless(opts) : runWindowed(opts);
    } catch (const std::exception& err) {
        std::cerr << "crystal-lanes: " << err.what() << "\n";
        return 1;
    }
}
