/*
 * Implements a calendar date and time as one count, ms_, of milliseconds since 0001-01-01 00:00,
 * plus a kind that says whether the count is local or UTC. Calendar fields are worked out from the
 * count on demand through day-number conversions. Zone conversions go through Unix seconds and the
 * C library's local time rules, and shift the count by the offset found. The checks and clamps
 * here keep results within years 1 to 9999, which the field getters and the overflow tests rely
 * on.
 */
#include "engine/DateTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::int64_t msPerSecond = 1000;
constexpr std::int64_t msPerDay = 86'400'000;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t epochDays = 719'162;
// Added to Unix seconds to count from year 1, subtracted to go back.
constexpr std::int64_t epochSeconds = epochDays * 86'400;
// 9999-12-31 23:59:59.999.
constexpr std::int64_t maxMs = (3'652'059LL * msPerDay) - 1;

constexpr const char* monthShort[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* monthLong[12] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
// Starts with Sunday because dayOfWeek() returns 0 for it.
constexpr const char* dayShort[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* dayLong[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Rounds towards minus infinity, where plain division rounds towards zero: -1 by 400 gives -1, not
// 0. Days before an era's start therefore land in the previous era with a non-negative remainder.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Needs m in 1..12, as it indexes the table directly.
int daysInMonth(int y, int m) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return (m == 2 && isLeap(y)) ? 29 : days[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last in
    // the year. For 1970-01-01, y becomes 1969, era 4 and yoe 369.
    y -= m <= 2;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // Gives the day within a year that starts on 1 March; the factor 153 / 5 reproduces the 31 and
    // 30 day pattern of the months. 1 January gives (153 * 10 + 2) / 5 = 306.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970-01-01, doe is 135080 and 4 * 146097 + 135080 -
    // 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

// Inverse of daysFromCivil, using the same years that start in March.
Civil civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // The corrections take out the leap days before dividing by 365, so the last day of a leap
    // year does not spill into the next one. Day 0 has doe 135080, which gives yoe 369.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the next calendar year, so 1 is added back.
    return {int(yoe + era * 400 + (m <= 2)), m, d};
}

bool validFields(int y, int mo, int d, int h, int mi, int s, int ms) {
    // The month is tested before daysInMonth uses it as an index.
    return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= daysInMonth(y, mo) && h >= 0 &&
           h <= 23 && mi >= 0 && mi <= 59 && s >= 0 && s <= 59 && ms >= 0 && ms <= 999;
}

// Expects fields that passed validFields; it does no checks of its own.
std::int64_t fieldsToMs(int y, int mo, int d, int h, int mi, int s, int ms) {
    const std::int64_t days = daysFromCivil(y, mo, d) + epochDays;
    return days * msPerDay + ((h * 60LL + mi) * 60 + s) * msPerSecond + ms;
}

// A zone shift near either end can leave the range, such as the first hour of year 1 moved to UTC
// from a zone to the east.
std::int64_t clampMs(std::int64_t ms) { return std::clamp<std::int64_t>(ms, 0, maxMs); }

// Offset east of UTC at an instant, or nullopt when the C library cannot say.
std::optional<std::int64_t> offsetAt(std::int64_t unixSeconds) {
    const auto t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr) return std::nullopt;
    // Seconds east of UTC, daylight saving included.
    return static_cast<std::int64_t>(tm.tm_gmtoff);
}

// Unix seconds of a local wall time given as seconds since 1970-01-01 00:00
// local. Wall times skipped or repeated by a clock change resolve to one of
// the two candidate offsets, always the same one.
std::int64_t localToUnix(std::int64_t localSeconds) {
    // The offset depends on the instant, which is what is being sought, so a first guess uses the
    // standard offset and a second one refines it.
    const std::int64_t base = DateTime::standardOffsetSeconds();
    const std::int64_t o1 = offsetAt(localSeconds - base).value_or(base);
    const std::int64_t o2 = offsetAt(localSeconds - o1).value_or(o1);
    if (o1 == o2) return localSeconds - o1;
    // The guesses disagree near a clock change; o2 is taken only if it holds at the instant it
    // leads to. Take clocks going from +1h to +2h at 02:00 and the skipped time 02:30: o1 is +2h
    // and o2 is +1h, but at 01:30 UTC the offset is +2h, so o1 is used and the result is 00:30
    // UTC.
    if (offsetAt(localSeconds - o2).value_or(o2) == o2) return localSeconds - o2;
    return localSeconds - o1;
}

}  // namespace

// Reports impossible fields as nullopt, where the constructor with the same fields throws.
std::optional<DateTime> DateTime::make(int year, int month, int day, int hour, int minute, int second,
                                       int millisecond, Kind kind) {
    if (!validFields(year, month, day, hour, minute, second, millisecond)) return std::nullopt;
    return DateTime(fieldsToMs(year, month, day, hour, minute, second, millisecond), kind);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, Kind kind)
    : kind_(kind) {
    if (!validFields(year, month, day, hour, minute, second, millisecond))
        throw std::out_of_range("DateTime: impossible date or time");
    ms_ = fieldsToMs(year, month, day, hour, minute, second, millisecond);
}

DateTime DateTime::minValue() { return DateTime(std::int64_t{0}, Kind::Local); }
DateTime DateTime::maxValue() { return DateTime(maxMs, Kind::Local); }

DateTime DateTime::utcNow() {
    std::timespec ts{};
    std::timespec_get(&ts, TIME_UTC);
    // Whole seconds move to the year 1 origin; nanoseconds are cut to milliseconds, not rounded.
    const std::int64_t ms = (static_cast<std::int64_t>(ts.tv_sec) + epochSeconds) * msPerSecond + ts.tv_nsec / 1'000'000;
    return DateTime(clampMs(ms), Kind::Utc);
}

DateTime DateTime::now() { return utcNow().toLocalTime(); }

DateTime DateTime::fromUnixSeconds(std::int64_t seconds, Kind kind) {
    // Checked before the multiplication below, so that it cannot overflow.
    if (seconds < -epochSeconds || seconds > maxMs / msPerSecond - epochSeconds)
        throw std::out_of_range("DateTime: Unix time out of range");
    DateTime utc((seconds + epochSeconds) * msPerSecond, Kind::Utc);
    // The input is a UTC instant for either kind; Local only changes how the result is expressed.
    return kind == Kind::Utc ? utc : utc.toLocalTime();
}

// Here kind is only a label: the count is taken as it is, with no zone shift.
DateTime DateTime::fromMillisecondsSinceMin(std::int64_t ms, Kind kind) {
    if (ms < 0 || ms > maxMs) throw std::out_of_range("DateTime: milliseconds out of range");
    return DateTime(ms, kind);
}

std::int64_t DateTime::standardOffsetSeconds() {
    // localtime_r is not required to read the zone settings itself, so tzset comes first here and
    // in the other conversions.
    tzset();
    // Of mid-January and mid-July of this year, the one without daylight
    // saving carries the standard offset (either hemisphere).
    const std::time_t nowT = std::time(nullptr);
    std::tm utcTm{};
    gmtime_r(&nowT, &utcTm);
    const int year = utcTm.tm_year + 1900;
    for (int month : {1, 7}) {
        const std::int64_t unix = (daysFromCivil(year, month, 15)) * 86'400 + 12 * 3600;
        const auto t = static_cast<std::time_t>(unix);
        std::tm tm{};
        if (localtime_r(&t, &tm) != nullptr && tm.tm_isdst == 0) return tm.tm_gmtoff;
    }
    // The C library's timezone counts seconds west of UTC, hence the minus sign.
    return -static_cast<std::int64_t>(timezone);
}

std::int64_t DateTime::utcOffsetSecondsAt(std::int64_t unixSeconds) {
    tzset();
    return offsetAt(unixSeconds).value_or(standardOffsetSeconds());
}

DateTime DateTime::toLocalTime() const {
    if (kind_ == Kind::Local) return *this;
    tzset();
    const std::int64_t unix = floorDiv(ms_, msPerSecond) - epochSeconds;
    const std::int64_t offset = offsetAt(unix).value_or(standardOffsetSeconds());
    // Shifting ms_ itself, not the whole seconds, keeps the milliseconds.
    return DateTime(clampMs(ms_ + offset * msPerSecond), Kind::Local);
}

DateTime DateTime::toUniversalTime() const {
    if (kind_ == Kind::Utc) return *this;
    tzset();
    const std::int64_t local = floorDiv(ms_, msPerSecond) - epochSeconds;
    const std::int64_t unix = localToUnix(local);
    // unix - local is the negated offset, so a zone two hours east subtracts 7200 seconds.
    return DateTime(clampMs(ms_ + (unix - local) * msPerSecond), Kind::Utc);
}

// Drops the milliseconds. A Local value is first resolved to an instant by the zone rules.
std::int64_t DateTime::toUnixSeconds() const {
    const std::int64_t seconds = floorDiv(ms_, msPerSecond) - epochSeconds;
    if (kind_ == Kind::Utc) return seconds;
    tzset();
    return localToUnix(seconds);
}

// ms_ is not negative, so plain / and % are enough in these getters.
int DateTime::year() const { return civilFromDays(ms_ / msPerDay - epochDays).year; }
int DateTime::month() const { return civilFromDays(ms_ / msPerDay - epochDays).month; }
int DateTime::day() const { return civilFromDays(ms_ / msPerDay - epochDays).day; }
int DateTime::hour() const { return int(ms_ % msPerDay / 3'600'000); }
int DateTime::minute() const { return int(ms_ % 3'600'000 / 60'000); }
int DateTime::second() const { return int(ms_ % 60'000 / 1000); }
int DateTime::millisecond() const { return int(ms_ % 1000); }
// 0001-01-01 was a Monday.
int DateTime::dayOfWeek() const { return int((ms_ / msPerDay + 1) % 7); }

int DateTime::dayOfYear() const {
    const std::int64_t days = ms_ / msPerDay - epochDays;
    // 1 February is 31 days after 1 January, which gives 32.
    return int(days - daysFromCivil(civilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::addMilliseconds(std::int64_t ms) const {
    // Compares against the room left instead of adding first, so a huge ms cannot overflow.
    if ((ms > 0 && ms > maxMs - ms_) || (ms < 0 && ms < -ms_))
        throw std::out_of_range("DateTime: result out of range");
    return DateTime(ms_ + ms, kind_);
}

DateTime DateTime::addSeconds(double seconds) const {
    const double ms = std::round(seconds * 1000.0);
    // Catches nan and infinity as well, which must not reach the integer cast.
    if (!std::isfinite(ms) || std::fabs(ms) > double(maxMs)) throw std::out_of_range("DateTime: result out of range");
    return addMilliseconds(static_cast<std::int64_t>(ms));
}

DateTime DateTime::addMinutes(double minutes) const { return addSeconds(minutes * 60.0); }
DateTime DateTime::addHours(double hours) const { return addSeconds(hours * 3600.0); }
// A day is a fixed 24 hours of the count, even when a local clock change falls inside it.
DateTime DateTime::addDays(double days) const { return addSeconds(days * 86400.0); }

DateTime DateTime::date() const { return DateTime(ms_ - ms_ % msPerDay, kind_); }

// Subtracts the counts without looking at the kinds, so both values should be of the same kind for
// a true elapsed time.
double DateTime::totalSecondsSince(const DateTime& other) const { return double(ms_ - other.ms_) / 1000.0; }

std::string DateTime::toString(std::string_view format) const {
    const Civil c = civilFromDays(ms_ / msPerDay - epochDays);
    std::string out;
    // Pads with zeros on the left but never cuts: 7 at width 2 gives "07", 12 at width 1 gives
    // "12".
    auto number = [&out](long long v, std::size_t width) {
        std::string digits = std::to_string(v);
        if (digits.size() < width) out.append(width - digits.size(), '0');
        out += digits;
    };
    for (std::size_t i = 0; i < format.size();) {
        const char ch = format[i];
        if (ch == '\'' || ch == '"') {
            const std::size_t end = format.find(ch, i + 1);
            // A quote that is never closed takes the rest of the format as literal text.
            const std::size_t stop = end == std::string_view::npos ? format.size() : end;
            out.append(format.substr(i + 1, stop - i - 1));
            i = stop == format.size() ? stop : stop + 1;
            continue;
        }
        if (ch == '\\') {
            if (i + 1 < format.size()) out += format[i + 1];
            // Skips the backslash and the character it protects; a lone one at the end adds
            // nothing.
            i += 2;
            continue;
        }
        // The length of a run of equal letters selects the form, so "MM" is a number and "MMM" a
        // short name.
        std::size_t n = 1;
        while (i + n < format.size() && format[i + n] == ch) ++n;
        switch (ch) {
        case 'y':
            // Year 2005 gives "5" for y, "05" for yy and "2005" for yyyy.
            if (n <= 2) number(c.year % 100, n);
            else number(c.year, n);
            break;
        case 'M':
            if (n <= 2) number(c.month, n);
            else out += (n == 3 ? monthShort : monthLong)[c.month - 1];
            break;
        case 'd':
            if (n <= 2) number(c.day, n);
            else out += (n == 3 ? dayShort : dayLong)[dayOfWeek()];
            break;
        case 'H': number(hour(), std::min<std::size_t>(n, 2)); break;
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        case 'h': number(hour() % 12 == 0 ? 12 : hour() % 12, std::min<std::size_t>(n, 2)); break;
        case 'm': number(minute(), std::min<std::size_t>(n, 2)); break;
        case 's': number(second(), std::min<std::size_t>(n, 2)); break;
        case 'f': {
            // Adding 1000 keeps leading zeros: 7 becomes "1007", then "007". Two letters print
            // "00", and five pad on the right to "00700".
            std::string frac = std::to_string(1000 + millisecond()).substr(1);  // three digits
            frac.resize(std::max<std::size_t>(n, 3), '0');
            out += frac.substr(0, n);
            break;
        }
        case 't': out += hour() < 12 ? (n == 1 ? "A" : "AM") : (n == 1 ? "P" : "PM"); break;
        // Separators and letters without a case above are copied as they are.
        default: out.append(n, ch); break;
        }
        i += n;
    }
    return out;
}

}  // namespace engine
