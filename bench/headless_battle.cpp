// A whole chapter 1 basic-mode level on the null back end, as fast as it
// runs: the knight and the mage, the crystal's own shots, the first card of
// every perk pick. Alone in its program, so the peak memory is the battle's.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <memory>

#include "bench/BattleRig.h"
#include "engine/null/NullRenderer.h"

namespace {

constexpr int kLevel = 2;          // 1-1 is the scripted tutorial battle
constexpr double kLimit = 1800;  // simulated seconds

double peakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_HeadlessBattle(benchmark::State& state) {
    double simulated = 0;
    int victories = 0, defeats = 0;
    double frames = 0;
    double wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto rig = std::make_unique<BattleRig>();
            // Nothing reads the frames of a headless battle.
            engine::null::rendererOf(rig->engine().backend())->setKeepFrames(false);
            state.ResumeTiming();
            const auto w0 = std::chrono::steady_clock::now();
            rig->enter(GameData::RoundMod::basic, 1, kLevel);
            const double t0 = rig->simulatedTime();
            const long long f0 = rig->engine().time().frameCount();
            while (rig->result() == BattleRig::Result::none && rig->simulatedTime() - t0 < kLimit) rig->playFrame();
            simulated += rig->simulatedTime() - t0;
            frames += static_cast<double>(rig->engine().time().frameCount() - f0);
            victories += rig->result() == BattleRig::Result::victory;
            defeats += rig->result() == BattleRig::Result::defeat;
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    // Simulated seconds per wall-clock second of the timed part.
    state.counters["sim_s_per_s"] = wall > 0 ? simulated / wall : 0;
    state.counters["sim_s"] = simulated / n;
    state.counters["frames"] = frames / n;
    state.counters["victories"] = victories;
    state.counters["defeats"] = defeats;
    state.counters["peak_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_HeadlessBattle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
