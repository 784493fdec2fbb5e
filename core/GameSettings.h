#pragma once
// The game's settings file "settings.json" in the data folder, written with
// defaults on first start. Ids and keys it holds are never logged.
#include <string>
#include <string_view>

namespace engine {
class Engine;
class Storage;
}

class GameSettings {
public:
    static constexpr std::string_view kFileName = "settings.json";

    // The page whose "Date" answer header gives the network time.
    std::string timeServerUrl = "https://www.example.com/";
    // Advertising account: application id, application key, rewarded-video
    // placement. Empty until the account values are filled in.
    std::string adAppId;
    std::string adAppKey;
    std::string adPlacementId;
    // Store rating page and player group.
    std::string urlGood;
    std::string urlQun;
    // The battle's debug panel: shown only when enabled; its access code
    // (six digits; any other value keeps the default).
    static constexpr std::string_view kDefaultDebugCode = "471026";
    bool debugPanel = false;
    std::string debugCode = std::string(kDefaultDebugCode);
    // The video stand-in: seconds until a requested video is loaded, and
    // length of a video.
    double adFillDelay = 2;
    double adVideoSeconds = 5;

    GameSettings();
    // Per-engine settings: read from the engine's data folder on first use.
    explicit GameSettings(engine::Engine& e);

    // Reads the file; writes it with the current values when it is missing.
    // A file that is not valid JSON (or nests deeper than a flat object could)
    // is left as it is and the defaults stay;
    // a value of the wrong type keeps its default. False when the file was
    // missing or unreadable.
    bool load(engine::Storage& storage);
    bool save(engine::Storage& storage) const;
    std::string toJson() const;

    // An id or key of the advertising account has its expected form
    // (lowercase hexadecimal of 14, 32 and 14 characters).
    static bool isDebugCode(std::string_view s);
    static bool isHexId(std::string_view s, std::size_t length);
    bool adAccountLooksValid() const;
};
