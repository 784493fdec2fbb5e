// Cost of writing the save record: serialising it, the frame thread's part of
// a save, and one whole write of the file (backup rotation, temporary file,
// flush to disk, rename).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "core/SaveData.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"

namespace {

std::filesystem::path tempDir(const char* stem) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

// An engine on scratch folders with the smallest tables the set-up accepts.
class Scratch {
public:
    Scratch() : data_(tempDir("cl-bench-data")), content_(tempDir("cl-bench-content")) {
        std::filesystem::create_directories(content_ / "Text");
        for (const char* name : {"heroData", "stsData", "skillData", "shopConfig", "languageConfig", "sanOneData",
                                 "roundCfg", "roundData", "guaiData", "kapaiData", "CardData", "shopDay", "paoCfg",
                                 "qianData", "EquipsData", "upGold"})
            std::ofstream(content_ / "Text" / (std::string(name) + ".csv")) << "ID,v\nid,v\n,\n1,0\n";
        engine::EngineConfig cfg;
        cfg.dataDir = data_;
        cfg.contentDir = content_;
        engine_ = std::make_unique<engine::Engine>(cfg);
    }
    ~Scratch() {
        SingtonData::resetForTests();
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
        std::filesystem::remove_all(content_, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

private:
    std::filesystem::path data_, content_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_SaveToJson(benchmark::State& state) {
    Scratch scratch;
    const SaveData d = SaveData::newPlayer();
    for (auto _ : state) benchmark::DoNotOptimize(d.toJson());
    state.SetLabel(std::to_string(d.toJson().size()) + " bytes");
}
BENCHMARK(BM_SaveToJson);

void BM_SaveFromJson(benchmark::State& state) {
    Scratch scratch;
    const std::string text = SaveData::newPlayer().toJson();
    for (auto _ : state) benchmark::DoNotOptimize(SaveData::fromJson(text));
}
BENCHMARK(BM_SaveFromJson);

// The frame thread's part of a save: the record is serialised at the end of the
// frame and handed to the writer thread, whose write runs outside the timing.
void BM_SaveWrite(benchmark::State& state) {
    Scratch scratch;
    SingtonData* s = SingtonData::getInstance();
    for (auto _ : state) {
        s->mysaveData.crystlNum += 1;
        s->SaveMyData();
        s->handOverSave();
        state.PauseTiming();
        SingtonData::waitForWrites();
        state.ResumeTiming();
    }
    if (!SingtonData::flushPending()) state.SkipWithError("write failed");
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

// One whole durable write, waited for: read-back check, backup, temporary
// file, flush to disk, rename.
void BM_SaveDurable(benchmark::State& state) {
    Scratch scratch;
    SingtonData* s = SingtonData::getInstance();
    for (auto _ : state) {
        s->mysaveData.crystlNum += 1;
        s->SaveMyData();
        if (!s->flushSave()) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_SaveDurable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
