// The game-state singleton's whole set-up on a first run: an empty data
// folder, the sixteen shipped tables, a new save written to disk and the
// derived hero and card statistics.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

// mkdtemp replaces the trailing X characters in the string's own buffer, which is why pattern is a
// modifiable std::string. A failure comes back as an empty path, and the caller tests for that
// before it builds an engine.
std::filesystem::path tempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cl-bench-start-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

void BM_StartUp(benchmark::State& state) {
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    const std::filesystem::path content = engine::Resources::locateContentDir("");
    std::size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Only getInstance and initDataStart are timed; the folder, the engine and the teardown
        // fall between PauseTiming and ResumeTiming.
        SingtonData::resetForTests();
        const std::filesystem::path data = tempDir();
        if (data.empty()) {
            state.SkipWithError("no temporary folder");
            break;
        }
        engine::EngineConfig cfg;
        cfg.dataDir = data;
        cfg.contentDir = content;
        auto e = std::make_unique<engine::Engine>(cfg);
        state.ResumeTiming();

        SingtonData* s = SingtonData::getInstance();
        s->initDataStart();
        benchmark::DoNotOptimize(s);

        state.PauseTiming();
        // The sum restarts in each iteration, so the counter reports the rows of one start-up and
        // not a total that grows with the iteration count.
        rows = 0;
        for (const ExcelTable* t :
             {&s->heroConfigDic, &s->stsDataDic, &s->skillDataDic, &s->shopConfigDic, &s->languageConfigDic,
              &s->sanOneDataDic, &s->roundCfgDic, &s->roundDataDic, &s->guaiDataDic, &s->kapaiDataDic,
              &s->CardDataDic, &s->shopDayData, &s->paoCfgDic, &s->qianDaoDic, &s->EquipsDataDic, &s->UpGoldDataDic})
            rows += t->rowIds().size();
        // A save that is still pending is written before the singleton is reset and its folder
        // removed.
        if (s->savePending() && !s->flushSave()) state.SkipWithError("save not written");
        SingtonData::resetForTests();
        // The engine goes before the folder it was given as dataDir.
        e.reset();
        std::error_code ec;
        // The error_code form does not throw, so a folder that can't be removed does not end the
        // run.
        std::filesystem::remove_all(data, ec);
        state.ResumeTiming();
    }
    state.counters["table_rows"] = static_cast<double>(rows);
    engine::log::setSink({});
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
