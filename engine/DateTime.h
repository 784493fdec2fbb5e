#pragma once
// Calendar date and time of day with millisecond precision, proleptic
// Gregorian calendar, years 1 to 9999. A value is either UTC or local wall
// time; the local zone is the process's TZ. Comparison and differences use
// the stored fields only and ignore the kind.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
public:
    enum class Kind { Utc, Local };

    // minValue().
    DateTime() = default;
    // Throws std::out_of_range on an impossible date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0, Kind kind = Kind::Local);
    // Non-throwing form of the constructor.
    static std::optional<DateTime> make(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0, int millisecond = 0, Kind kind = Kind::Local);

    // 0001-01-01 00:00:00.000, local.
    static DateTime minValue();
    // 9999-12-31 23:59:59.999, local.
    static DateTime maxValue();
    static DateTime utcNow();
    // Current local wall time.
    static DateTime now();
    // The instant `seconds` after 1970-01-01 00:00 UTC, as UTC fields (Kind::Utc)
    // or as local wall time (Kind::Local).
    static DateTime fromUnixSeconds(std::int64_t seconds, Kind kind);
    // Raw count of milliseconds since minValue(), and back.
    static DateTime fromMillisecondsSinceMin(std::int64_t ms, Kind kind);
    std::int64_t millisecondsSinceMin() const { return ms_; }

    // Web and ISO dates, parsed exactly; the result is UTC.
    //   "Fri, 18 Dec 2026 01:28:48 GMT"        (RFC 1123; also "UTC", "UT", "Z")
    //   "Fri, 18 Dec 2026 09:28:48 +08:00"     (numeric offset, also "+0800", "GMT+08:00")
    //   "Friday, 18-Dec-26 01:28:48 GMT"       (RFC 850; years 70-99 are 19xx)
    //   "Fri Dec 18 01:28:48 2026"             (asctime, UTC)
    //   "2026-12-18T09:28:48+08:00", "2026-12-18T01:28:48.5Z"  (ISO 8601 with offset)
    // Weekday names must match the date. Anything else gives nullopt.
    static std::optional<DateTime> parseWebDate(std::string_view text);

    // The local zone's standard UTC offset (daylight saving left out), in
    // seconds east of UTC: +28800 for Asia/Shanghai, +3600 for Europe/Berlin
    // all year round.
    static std::int64_t standardOffsetSeconds();
    // The local zone's actual offset at an instant, daylight saving included.
    static std::int64_t utcOffsetSecondsAt(std::int64_t unixSeconds);

    Kind kind() const { return kind_; }
    // Same instant as local wall time / as UTC. A value of the target kind is
    // returned unchanged. Results are clamped to [minValue, maxValue].
    DateTime toLocalTime() const;
    DateTime toUniversalTime() const;
    // Seconds since 1970-01-01 00:00 UTC of the instant (local values go
    // through the zone), rounded down to whole seconds.
    std::int64_t toUnixSeconds() const;

    int year() const;
    int month() const;        // 1..12
    int day() const;          // 1..31
    int hour() const;         // 0..23
    int minute() const;       // 0..59
    int second() const;       // 0..59
    int millisecond() const;  // 0..999
    int dayOfWeek() const;    // 0 = Sunday .. 6 = Saturday
    int dayOfYear() const;    // 1..366

    // Fractions are rounded to whole milliseconds. Throws std::out_of_range
    // when the result leaves [minValue, maxValue].
    DateTime addMilliseconds(std::int64_t ms) const;
    DateTime addSeconds(double seconds) const;
    DateTime addMinutes(double minutes) const;
    DateTime addHours(double hours) const;
    DateTime addDays(double days) const;
    // Midnight of the same day, same kind.
    DateTime date() const;

    // *this - other in seconds (millisecond precision); negative when earlier.
    double totalSecondsSince(const DateTime& other) const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ms_ == b.ms_; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ms_ <=> b.ms_; }

    // Pattern letters: yyyy yy MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s
    // fff ff f tt; text in '...' or "..." and a character after '\' are copied;
    // every other character is copied as is.
    std::string toString(std::string_view format = "yyyy-MM-dd HH:mm:ss") const;

private:
    DateTime(std::int64_t ms, Kind kind) : ms_(ms), kind_(kind) {}

    std::int64_t ms_ = 0;  // milliseconds since 0001-01-01 00:00:00
    Kind kind_ = Kind::Local;
};

}  // namespace engine
