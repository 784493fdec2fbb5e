// The whole game started against a time server that floods its answer: the
// memory stays small and the game still ends at once.
#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "apps/GameScenes.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RenderSystem.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/null/NullBackend.h"
#include "engine/null/NullRenderer.h"
#include "tests/support/CaseName.h"
#include "tests/support/FloodServer.h"
#include "tests/support/TempDir.h"

namespace {

// Starts the full game with its time server setting pointing at a flood server, runs a hundred
// frames, then destroys the engine and checks how long that took and how much memory the process
// used at its peak. The setting has to be on disk before the engine is built. The server is
// declared before the engine and outlives it, so quitting is timed while the server still exists.
// The table at the end repeats the run for several kinds of answer.
constexpr double kFrame = 1.0 / 60.0;

// The kernel keeps this as a high-water mark for the whole process: it does not fall when memory
// is freed, and it includes whatever ran earlier in the same process. 65536 kilobytes come out as
// 64.
double peakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

struct FloodCase {
    const char* name;
    FloodServer::Body body;
    std::uint64_t bytes;
};

class FloodedTimeServer : public ::testing::TestWithParam<FloodCase> {};

TEST_P(FloodedTimeServer, MemoryStaysSmallAndQuittingIsQuick) {
    const FloodCase& c = GetParam();
    FloodServer server(c.body, c.bytes);
    TempDir data("cl-long-flood");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the engine starts.
    std::ofstream(data.path() / "settings.json") << "{\"timeServerUrl\": \"" << server.url() << "\"}\n";
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    SingtonData::resetForTests();

    engine::EngineConfig cfg;
    cfg.dataDir = data.path();
    cfg.contentDir = engine::Resources::locateContentDir("");
    cfg.seed = 1;
    cfg.frameTime = kFrame;
    auto e = std::make_unique<engine::Engine>(cfg, engine::null::createBackend(cfg.screenWidth, cfg.screenHeight));
    // Kept frames would add to the memory being measured.
    engine::null::rendererOf(e->backend())->setKeepFrames(false);
    e->service<engine::Input>();
    engine::RenderSystem::ensure(*e);
    e->scenes().loadScene(registerGameScenes(*e));
    // A hundred frames at about the pace of a window, so the flood has time to pour in.
    for (int i = 0; i < 100; ++i) {
        // Game time advances by 1/60 s a step whatever the clock says; the sleep supplies the real
        // time, at least one second over the loop.
        e->step(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Without a request there would be no flood, and the limits below would pass without testing
    // anything.
    EXPECT_FALSE(server.requests().empty()) << "the game never asked the time server";

    const auto quit = std::chrono::steady_clock::now();
    // Destroys the engine inside the timed span, so waiting for an unfinished answer would show up
    // in quitSeconds.
    e.reset();
    const double quitSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - quit).count();
    SingtonData::resetForTests();
    engine::log::setSink({});

    EXPECT_LT(quitSeconds, 0.5);
    EXPECT_LT(peakRssMb(), 64.0);
    RecordProperty("quit_ms", static_cast<int>(quitSeconds * 1000));
    RecordProperty("peak_rss_MB", static_cast<int>(peakRssMb()));
}

// 100ull << 20 is 104857600 bytes, more than the 64 MB limit, so holding that whole answer in
// memory would fail the test.
INSTANTIATE_TEST_SUITE_P(Bodies, FloodedTimeServer,
                         ::testing::Values(FloodCase{"endless", FloodServer::Body::endless, 0},
                                           FloodCase{"hundred_MB", FloodServer::Body::sized, 100ull << 20},
                                           FloodCase{"gzip_bomb", FloodServer::Body::gzipZeros, 0}),
                         CaseName{});

}  // namespace
