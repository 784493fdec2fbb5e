// Frame time of a busy screen. Run by hand (the figure is printed, nothing is timed against a goal):
//   xvfb-run -a sdl_tests --gtest_also_run_disabled_tests --gtest_filter='*BusyScreen*'
#include <chrono>
#include <cstdio>

#include "engine/sdl/SdlBackend.h"
#include "tests/sdl/SdlFixture.h"

namespace sdltest {
namespace {

class FrameTime : public SdlTest {};

TEST_F(FrameTime, DISABLED_BusyScreen500Sprites200Labels) {
    engine::sdl::SdlOptions options;
    options.width = 1600;
    options.height = 720;
    options.vsync = false;
    options.audio = false;
    options.contentDir = dir_;
    writePicture("单位/图", 64, 64, Rgb{200, 60, 60}, Rgb{60, 60, 200});
    backend_ = engine::sdl::createBackend(options);

    engine::DrawList list;
    list.screenWidth = 1600;
    list.screenHeight = 720;
    list.camera.orthographicSize = 5;
    for (int i = 0; i < 500; ++i) {
        // A third shipped pictures, a third placeholders (40 paths), a third plain colour.
        std::string path = i % 3 == 0 ? "单位/图" : i % 3 == 1 ? "怪物/怪" + std::to_string(i % 40) : "";
        engine::DrawRequest r = sprite({float(i % 25) * 0.9f - 11, float(i / 25) * 0.5f - 4.8f}, {0.8f, 0.8f},
                                       std::move(path), engine::Color{1, 1, 1, 0.9f});
        r.rotation = float(i % 7) * 5;
        r.flipX = i % 2 == 0;
        r.fillAmount = i % 5 == 0 ? 0.5f : 1;
        if (i % 10 == 0) r.clip = "攻击";
        list.world.push_back(r);
    }
    for (int i = 0; i < 200; ++i)
        list.interface.push_back(label("伤害 " + std::to_string(i * 37), {40.0f + float(i % 20) * 78, 30.0f + float(i / 20) * 66},
                                       {76, 30}, 18));

    for (int i = 0; i < 10; ++i) backend_.renderer->present(list);  // warm the caches
    constexpr int kFrames = 200;
    constexpr int kWindow = 20;  // the best run of 20 frames is the figure least disturbed by a busy machine
    double worst = 0, total = 0, window = 0, bestWindow = 1e9;
    for (int i = 0; i < kFrames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        backend_.renderer->present(list);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        total += ms;
        window += ms;
        worst = std::max(worst, ms);
        if ((i + 1) % kWindow == 0) {
            bestWindow = std::min(bestWindow, window / kWindow);
            window = 0;
        }
    }
    std::printf("busy screen 1600x720, 500 sprites + 200 labels: %.2f ms per frame (best %d-frame run %.2f ms,"
                " worst frame %.2f ms) over %d frames\n",
                total / kFrames, kWindow, bestWindow, worst, kFrames);
    RecordProperty("mean_ms", std::to_string(total / kFrames));

    const auto png = dir_ / "busy.png";
    ASSERT_TRUE(backend_.renderer->saveScreenshot(png.string()));
    Shot shot;
    ASSERT_TRUE(shot.load(png));
    EXPECT_GT(shot.countDiffering(0, 0, 1600, 720, Rgb{26, 31, 41}), 1600 * 720 / 4);
}

}  // namespace
}  // namespace sdltest
