// One frame of a busy screen drawn by the SDL front end: 500 sprites (placeholders and
// plain colour, some turned, flipped, half filled or animated) and 200 labels, at
// 1600x720 without vsync. Needs a display (xvfb-run -a bench/sdl_frame).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/DrawList.h"
#include "engine/sdl/SdlBackend.h"

namespace {

engine::DrawList busyScreen() {
    engine::DrawList list;
    list.screenWidth = 1600;
    list.screenHeight = 720;
    list.camera.orthographicSize = 5;
    for (int i = 0; i < 500; ++i) {
        engine::DrawRequest r;
        r.kind = engine::DrawKind::Sprite;
        r.center = {float(i % 25) * 0.9f - 11, float(i / 25) * 0.5f - 4.8f};
        r.size = {0.8f, 0.8f};
        // Half placeholders over 40 paths, half plain colour.
        if (i % 2 == 0) r.sprite = "怪物/怪" + std::to_string(i % 40);
        r.color = engine::Color{1, 1, 1, 0.9f};
        r.rotation = float(i % 7) * 5;
        r.flipX = i % 2 == 0;
        r.fillAmount = i % 5 == 0 ? 0.5f : 1;
        if (i % 10 == 0) r.clip = "攻击";
        list.world.push_back(r);
    }
    for (int i = 0; i < 200; ++i) {
        engine::DrawRequest r;
        r.kind = engine::DrawKind::Text;
        r.screenSpace = true;
        r.text = "伤害 " + std::to_string(i * 37);
        r.center = {40.0f + float(i % 20) * 78, 30.0f + float(i / 20) * 66};
        r.size = {76, 30};
        r.fontSize = 18;
        list.interface.push_back(r);
    }
    return list;
}

void BM_BusyScreen(benchmark::State& state) {
    engine::sdl::SdlOptions options;
    options.vsync = false;
    options.audio = false;
    options.contentDir = std::filesystem::temp_directory_path();
    engine::Backend backend = engine::sdl::createBackend(options);
    const engine::DrawList list = busyScreen();
    for (int i = 0; i < 10; ++i) backend.renderer->present(list);  // warm the caches
    for (auto _ : state) backend.renderer->present(list);
}
BENCHMARK(BM_BusyScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
