// The save record reader, through the game's own load: the save file and its
// backup are written into a data folder and SingtonData::LoadMyData reads them,
// falling back to the backup when the save is damaged.
//
// Input: one flag byte (bit 0: there is a save file, bit 1: there is a
// backup), then the save text, a NUL byte and the backup text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/SaveData.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "fuzz/FuzzSupport.h"

namespace {

struct World {
    fuzz::ScratchGuard dir{fuzz::scratchDir("cl-fuzz-save")};
    std::unique_ptr<engine::Engine> eng;
    SingtonData* game = nullptr;
};

World& world() {
    static World w = [] {
        World made;
        fuzz::silenceLog();
        engine::EngineConfig cfg;
        cfg.dataDir = made.dir.dir;
        cfg.contentDir = CL_CONTENT_DIR;
        cfg.seed = 1;
        made.eng = std::make_unique<engine::Engine>(cfg);
        made.game = SingtonData::getInstance();
        return made;
    }();
    return w;
}

std::optional<SaveData> parsed(std::string_view text) {
    try {
        return SaveData::fromJson(text);
    } catch (const SaveFormatError&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World& w = world();
    const auto& dir = w.dir.dir;
    const bool hasSave = (data[0] & 1) != 0;
    const bool hasBackup = (data[0] & 2) != 0;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t cut = rest.find('\0');
    const std::string_view saveText = rest.substr(0, cut);
    const std::string_view backupText = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);

    fuzz::clearDir(dir);
    if (hasSave) fuzz::writeFile(dir / std::string(SingtonData::kSaveName), saveText);
    if (hasBackup) fuzz::writeFile(dir / std::string(SingtonData::kBackupName), backupText);

    // Any exception other than SaveFormatError escapes and ends the run.
    const std::optional<SaveData> fromSave = hasSave ? parsed(saveText) : std::nullopt;
    const std::optional<SaveData> fromBackup = hasBackup ? parsed(backupText) : std::nullopt;

    SingtonData& s = *w.game;
    s.LoadMyData();

    if (fromSave) {
        fuzz::check(s.mysaveData == *fromSave, "a readable save is not the loaded record");
    } else {
        if (hasSave)
            fuzz::check(fuzz::readFile(dir / (std::string(SingtonData::kSaveName) + ".bad1")) == std::string(saveText),
                        "a damaged save was not kept aside unchanged");
        if (fromBackup) fuzz::check(s.mysaveData == *fromBackup, "a readable backup is not the loaded record");
        else if (hasBackup)
            fuzz::check(fuzz::readFile(dir / (std::string(SingtonData::kBackupName) + ".bad1")) ==
                            std::string(backupText),
                        "a damaged backup was not kept aside unchanged");
    }

    // What was loaded reaches the file and reads back the same.
    s.SaveMyData();
    fuzz::check(s.flushSave(), "the loaded record cannot be written");
    const std::optional<std::string> written = fuzz::readFile(dir / std::string(SingtonData::kSaveName));
    fuzz::check(written.has_value(), "no save file after a write");
    const std::optional<SaveData> again = parsed(*written);
    fuzz::check(again.has_value(), "the written save cannot be read");
    fuzz::check(*again == s.mysaveData, "the written save reads back different");
    return 0;
}
