// The settings reader: the input is the file "settings.json" in a data folder,
// read by GameSettings::load.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameSettings.h"
#include "engine/Storage.h"
#include "fuzz/FuzzSupport.h"

namespace {

const fuzz::ScratchGuard& scratch() {
    static const fuzz::ScratchGuard dir{fuzz::scratchDir("cl-fuzz-settings")};
    return dir;
}

bool sameValues(const GameSettings& a, const GameSettings& b) {
    return a.timeServerUrl == b.timeServerUrl && a.adAppId == b.adAppId && a.adAppKey == b.adAppKey &&
           a.adPlacementId == b.adPlacementId && a.urlGood == b.urlGood && a.urlQun == b.urlQun &&
           a.debugPanel == b.debugPanel && a.debugCode == b.debugCode &&
           a.adFillDelay == b.adFillDelay && a.adVideoSeconds == b.adVideoSeconds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& dir = scratch().dir;
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::clearDir(dir);
    fuzz::writeFile(dir / std::string(GameSettings::kFileName), text);

    engine::Storage storage(dir);
    GameSettings s;
    fuzz::check(s.load(storage), "a settings file that is there was not read");
    // The reader never rewrites a file it found.
    fuzz::check(fuzz::readFile(dir / std::string(GameSettings::kFileName)) == text, "the settings file was changed");
    fuzz::check(s.adFillDelay >= 0 && s.adVideoSeconds >= 0, "a negative delay was kept");

    // What was read survives a write and a second read.
    fuzz::check(s.save(storage), "the settings cannot be written");
    GameSettings again;
    fuzz::check(again.load(storage), "the written settings cannot be read");
    fuzz::check(sameValues(s, again), "the written settings read back different");
    return 0;
}
