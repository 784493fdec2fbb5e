// Cost of per-frame dispatch and of finding objects by tag.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/null/NullBackend.h"

namespace {

class Ticker : public engine::Behaviour {
public:
    long long ticks = 0;

protected:
    void update() override { ++ticks; }
};

std::string numbered(const char* prefix, int i) {
    std::string s(prefix);
    s += std::to_string(i);
    return s;
}

std::unique_ptr<engine::Engine> makeEngine() {
    engine::EngineConfig cfg;
    cfg.dataDir = std::filesystem::temp_directory_path() / "cl-bench";
    cfg.seed = 1;
    return std::make_unique<engine::Engine>(cfg, engine::null::createBackend());
}

// One frame with N active behaviours; the counter is the cost per behaviour update.
void BM_FrameBehaviours(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    auto e = makeEngine();
    for (int i = 0; i < n; ++i) e->createObject(numbered("t", i))->addComponent<Ticker>();
    e->step();  // starts
    for (auto _ : state) e->step();
    // Seconds per behaviour update (printed with an SI prefix: "3.1n" is 3.1 ns).
    state.counters["per_behaviour"] = benchmark::Counter(double(n) * double(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The first active object with a tag among many objects: constant time from the tag index.
void BM_FindWithTag(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    auto e = makeEngine();
    for (int i = 0; i < n; ++i) e->createObject(numbered("o", i))->setTag(numbered("Tag", i % 50));
    e->createObject("manager")->setTag("SpawnManager");
    for (auto _ : state) benchmark::DoNotOptimize(e->findWithTag("SpawnManager"));
}
BENCHMARK(BM_FindWithTag)->Arg(100)->Arg(10000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
