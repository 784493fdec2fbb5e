// JSON form of the save record: every field in declaration order.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/HeroKind.h"
#include "core/SaveData.h"
#include "engine/Json.h"

namespace {

using Json = nlohmann::ordered_json;

template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
concept Record = requires(T& t) { T::fields(t, [](const char*, auto&) {}); };

// ---- writing ----

// A float as the double with the same shortest decimal text (1.1f as 1.1).
double widenFloat(float f) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf - 1, f);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

template <class T> Json toJsonValue(const T& v) {
    if constexpr (std::is_same_v<T, float>) {
        // JSON has no NaN or infinity (they would come out as null and the file
        // would no longer read): NaN is written as 0, an infinity as the largest float.
        if (std::isnan(v)) return Json(0.0);
        if (std::isinf(v)) return Json(widenFloat(std::copysign(std::numeric_limits<float>::max(), v)));
        return Json(widenFloat(v));
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::string>) {
        return Json(v);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (IsVector<T>::value) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(toJsonValue(e));
        return a;
    } else {
        static_assert(Record<T>);
        Json o = Json::object();
        T::fields(v, [&o](const char* key, const auto& field) { o[key] = toJsonValue(field); });
        return o;
    }
}

// ---- reading ----

[[noreturn]] void wrongType(const std::string& path, const char* expected) {
    throw SaveFormatError("field \"" + path + "\": expected " + expected);
}

bool readInt32(const Json& j, std::int32_t& out) {
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
        out = static_cast<std::int32_t>(u);
        return true;
    }
    if (j.is_number_integer()) {
        auto s = j.get<std::int64_t>();
        if (s < std::numeric_limits<std::int32_t>::min() || s > std::numeric_limits<std::int32_t>::max())
            return false;
        out = static_cast<std::int32_t>(s);
        return true;
    }
    return false;
}

template <class T> void fromJsonValue(const Json& j, T& out, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) wrongType(path, "true or false");
        out = j.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        if (!readInt32(j, out)) wrongType(path, "a 32-bit whole number");
    } else if constexpr (std::is_same_v<T, float>) {
        if (!j.is_number()) wrongType(path, "a number");
        // Past the float range the value would become infinite and could not be written back.
        // The largest float is written in its shortest decimal form, which lies just above it.
        constexpr double kFloatTop = 3.4028235677973366e38;  // halfway to the next float step
        const double v = j.get<double>();
        if (!(std::fabs(v) < kFloatTop)) wrongType(path, "a number in the float range");
        const double top = std::numeric_limits<float>::max();
        out = static_cast<float>(std::clamp(v, -top, top));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) wrongType(path, "a text");
        out = j.get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        std::int32_t v = 0;
        if (!readInt32(j, v)) wrongType(path, "a 32-bit whole number");
        out = static_cast<T>(v);
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) wrongType(path, "a list");
        out.clear();
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type e{};
            fromJsonValue(j[i], e, path + "[" + std::to_string(i) + "]");
            out.push_back(std::move(e));
        }
    } else {
        static_assert(Record<T>);
        if (!j.is_object()) wrongType(path, "an object");
        T::fields(out, [&j, &path](const char* key, auto& field) {
            auto it = j.find(key);
            if (it != j.end()) fromJsonValue(*it, field, path.empty() ? std::string(key) : path + "." + key);
        });
    }
}

// ---- filling what an older file lacks ----

template <class T> void padTo(std::vector<T>& v, const std::vector<T>& full) {
    for (size_t i = v.size(); i < full.size(); ++i) v.push_back(full[i]);
}

void fillMissing(const Json& j, SaveData& d) {
    using H = GameData::HeroType;
    // Lists read by index.
    std::vector<int> cai(14, 0);
    cai[0] = 1;
    padTo(d.lsDropCai, cai);
    padTo(d.lsEquip, std::vector<int>(68, 0));
    padTo(d.unlock_sc1_lv2, std::vector<int>(25, 0));
    padTo(d.unlock_sc1_lv3, std::vector<int>(25, 0));
    padTo(d.unlock_sc2_lv2, std::vector<int>(35, 0));
    padTo(d.unlock_sc2_lv3, std::vector<int>(35, 0));
    padTo(d.lsQian, std::vector<int>(28, 0));
    padTo(d.lsHandHeroCfg, {H::Qishi, H::Nobody, H::Nobody});
    padTo(d.lsScore, SaveData::newScores());
    // Task ranks must stay a permutation: a short list is rebuilt whole.
    if (d.lsJobs.size() < 18) d.lsJobs = SaveData::newJobs();

    if (!j.contains("lsUnlockHero")) d.lsUnlockHero = {H::Qishi};
    if (!j.contains("lsUnlockCard")) d.lsUnlockCard = {1};
    if (!j.contains("lsHandCardCfg")) d.lsHandCardCfg = {1};

    // Nested records of heroes and cards.
    for (const HeroKind& k : heroKinds())
        if (!j.contains(k.saveKey)) *d.heroMsg(k.type) = SaveData::newHeroMsg(k.type);
    for (int id = 1; id <= 19; ++id)
        if (!j.contains("scardMsg" + std::to_string(id))) *d.cardMsg(id) = SaveData::newCardMsg(id);
}

// A record nests three levels (record, list, record in the list); this leaves room.
constexpr int kMaxDepth = 16;

// An object with none of the record's fields is no save (an empty or foreign file).
bool holdsAField(const Json& j) {
    bool found = false;
    SaveData probe;
    SaveData::fields(probe, [&](const char* key, auto&) { found = found || j.contains(key); });
    return found;
}

}  // namespace

std::string SaveData::toJson() const { return toJsonValue(*this).dump(); }

SaveData SaveData::fromJson(std::string_view text) {
    // A byte-order mark is tolerated.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    Json j;
    try {
        j = engine::json::parseBounded(text, kMaxDepth);
    } catch (const Json::exception& e) {
        throw SaveFormatError(std::string("not JSON: ") + e.what());
    }
    if (!j.is_object()) throw SaveFormatError("not a JSON object");
    if (!holdsAField(j)) throw SaveFormatError("none of the record's fields");
    SaveData d;
    try {
        fromJsonValue(j, d, "");
    } catch (const Json::exception& e) {
        throw SaveFormatError(std::string("unreadable value: ") + e.what());
    }
    fillMissing(j, d);
    return d;
}
