// Time stamps: decimal Unix seconds of a local wall time taken in the zone's
// standard time (daylight saving left out), and their conversion back.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "core/CommonSet.h"

namespace {

// 1970-01-01 00:00 plus the zone's standard offset, as local wall time.
engine::DateTime localEpoch() {
    return engine::DateTime(1970, 1, 1, 0, 0, 0, 0, engine::DateTime::Kind::Local)
        .addMilliseconds(engine::DateTime::standardOffsetSeconds() * 1000);
}

// A whole number with an optional sign and leading blanks; anything else throws.
std::int64_t parseInt64(std::string_view text, std::string_view what) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    std::int64_t v = 0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, v);
    if (ec == std::errc::result_out_of_range)
        throw std::out_of_range(std::string(what) + " out of range: \"" + std::string(text) + "\"");
    if (ec != std::errc() || ptr != last || first == last)
        throw std::invalid_argument(std::string(what) + " is not a number: \"" + std::string(text) + "\"");
    return v;
}

}  // namespace

std::string CommonSet::GetTimeStamp(const engine::DateTime& dt) {
    const double seconds = dt.totalSecondsSince(localEpoch());
    return std::to_string(static_cast<std::int64_t>(std::nearbyint(seconds)));
}

std::string CommonSet::GetTimeStamp() {
    return GetTimeStamp(engine::DateTime::now());
}

engine::DateTime CommonSet::GetTime(std::string_view stamp) {
    if (stamp.empty()) return localEpoch();
    // A stamp is read as seconds; as 100-ns ticks it must fit 64 bits.
    constexpr std::int64_t kMaxSeconds = INT64_MAX / 10000000;
    const std::int64_t seconds = parseInt64(stamp, "time stamp");
    if (seconds > kMaxSeconds || seconds < -kMaxSeconds)
        throw std::out_of_range("time stamp out of range: \"" + std::string(stamp) + "\"");
    return localEpoch().addMilliseconds(seconds * 1000);
}

engine::DateTime CommonSet::GetLcTime(std::string_view stamp) {
    return GetTime(stamp).toLocalTime();
}

std::chrono::milliseconds CommonSet::DateDiff2(const engine::DateTime& dt1, const engine::DateTime& dt2) {
    return std::chrono::milliseconds(std::llabs(dt1.millisecondsSinceMin() - dt2.millisecondsSinceMin()));
}

std::string CommonSet::DateStringFromNow(std::string_view dt) {
    // dt is a count of 100-ns ticks after the local epoch.
    const std::int64_t ticks = dt.empty() ? 0 : parseInt64(dt, "tick count");
    const engine::DateTime start = localEpoch().addMilliseconds(ticks / 10000);
    const std::int64_t ms = engine::DateTime::now().millisecondsSinceMin() - start.millisecondsSinceMin();
    // [-][d.]hh:mm:ss[.fffffff]
    std::int64_t rest = ms < 0 ? -ms : ms;
    const std::int64_t days = rest / 86400000;
    rest %= 86400000;
    const int h = static_cast<int>(rest / 3600000);
    const int m = static_cast<int>(rest / 60000 % 60);
    const int s = static_cast<int>(rest / 1000 % 60);
    const int frac = static_cast<int>(rest % 1000);
    std::string out = ms < 0 ? "-" : "";
    if (days > 0) out += std::to_string(days) + ".";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
    out += buf;
    if (frac > 0) {
        std::snprintf(buf, sizeof buf, ".%03d0000", frac);
        out += buf;
    }
    return out;
}

std::string CommonSet::GetFormatTime(const engine::DateTime& dt, std::string_view) {
    return dt.toString("hh\\mm\\ss");
}
