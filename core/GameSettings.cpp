/*
 * Keeps the settings as one flat JSON object and survives a damaged file. The constructors put
 * every default in place first, then load() overwrites a field only when the file has a usable
 * value for it, and finally corrects values out of range. toJson() and load() list the keys
 * separately, so a new setting has to be added to both under the same name.
 */
#include "core/GameSettings.h"

#include <nlohmann/json.hpp>

#include "core/TextsLinks.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Storage.h"

namespace {

using Json = nlohmann::ordered_json;

// The file is one flat object; anything nested deeper is not a settings file.
constexpr int kMaxDepth = 8;

// Leaves out untouched when the key is absent or has the wrong type, which is how defaults
// survive. A missing key is silent. The warnings name only the key, because the value may be an
// account key.
template <class T>
void take(const Json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->template get<bool>();
        else engine::log::warning(std::string("settings: \"") + key + "\" is not true or false; default kept");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) out = it->template get<std::string>();
        else engine::log::warning(std::string("settings: \"") + key + "\" is not a text; default kept");
    } else {
        // Whole numbers pass too: 3 in the file becomes 3.0 in a double.
        if (it->is_number()) out = it->template get<T>();
        else engine::log::warning(std::string("settings: \"") + key + "\" is not a number; default kept");
    }
}

}  // namespace

GameSettings::GameSettings() : urlGood(GameData::urlGood), urlQun(GameData::urlQun) {}

// Delegates first so that the links are set before the file is read. The result of load() can be
// dropped, as the fields hold usable values either way.
GameSettings::GameSettings(engine::Engine& e) : GameSettings() { load(e.storage()); }

std::string GameSettings::toJson() const {
    // The ordered JSON type keeps insertion order, so the file lists the keys as they are assigned
    // here.
    Json j;
    j["timeServerUrl"] = timeServerUrl;
    j["adAppId"] = adAppId;
    j["adAppKey"] = adAppKey;
    j["adPlacementId"] = adPlacementId;
    j["urlGood"] = urlGood;
    j["urlQun"] = urlQun;
    j["debugPanel"] = debugPanel;
    j["debugCode"] = debugCode;
    j["adFillDelay"] = adFillDelay;
    j["adVideoSeconds"] = adVideoSeconds;
    return j.dump(2) + "\n";
}

bool GameSettings::save(engine::Storage& storage) const { return storage.writeTextAtomic(kFileName, toJson()); }

bool GameSettings::load(engine::Storage& storage) {
    std::optional<std::string> text = storage.readText(kFileName);
    if (!text) {
        // No text can mean missing or unreadable. Only a missing file is written; one that exists
        // but cannot be read must not be replaced by defaults.
        if (storage.exists(kFileName)) {
            engine::log::warning("settings file unreadable; defaults used");
            return false;
        }
        engine::log::info("settings file written with defaults");
        save(storage);
        return false;
    }
    Json j;
    try {
        j = engine::json::parseBounded(*text, kMaxDepth);
    } catch (const Json::exception&) {
        // A null value fails the object check below, so broken text and valid non-objects such as
        // [1, 2] end in the same branch.
        j = Json();
    }
    if (!j.is_object()) {
        engine::log::warning("settings file is not a JSON object; defaults used, file left as it is");
        return true;
    }
    take(j, "timeServerUrl", timeServerUrl);
    take(j, "adAppId", adAppId);
    take(j, "adAppKey", adAppKey);
    take(j, "adPlacementId", adPlacementId);
    take(j, "urlGood", urlGood);
    take(j, "urlQun", urlQun);
    take(j, "debugPanel", debugPanel);
    take(j, "debugCode", debugCode);
    // take() has already overwritten the field, so a bad code such as "12345" has to be put back
    // to the default here.
    if (!isDebugCode(debugCode)) {
        engine::log::warning("settings: \"debugCode\" is not six digits; default kept");
        debugCode = std::string(kDefaultDebugCode);
    }
    take(j, "adFillDelay", adFillDelay);
    take(j, "adVideoSeconds", adVideoSeconds);
    // Negative times become 0: -3 means no wait.
    if (adFillDelay < 0) adFillDelay = 0;
    if (adVideoSeconds < 0) adVideoSeconds = 0;
    return true;
}

bool GameSettings::isDebugCode(std::string_view s) {
    if (s.size() != 6) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool GameSettings::isHexId(std::string_view s, std::size_t length) {
    if (s.size() != length) return false;
    // Capitals fail: "a1" has the right form, "A1" does not.
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Checks the form only, not whether the account exists.
bool GameSettings::adAccountLooksValid() const {
    return isHexId(adAppId, 14) && isHexId(adAppKey, 32) && isHexId(adPlacementId, 14);
}
