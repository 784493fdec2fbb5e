// Exact parsing of web and ISO 8601 dates.
#include <cctype>
#include <cstdint>

#include "engine/DateTime.h"

namespace engine {
namespace {

constexpr std::string_view monthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Both weekday tables start at Sunday so that an index equals DateTime::dayOfWeek(), which
// parseWebDate compares it with.
constexpr std::string_view dayShort[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view dayLong[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};

bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A read position that moves only past characters that matched, so pos_ stays within the text and
// substr() in word() can't throw. A method that fails partway, such as time(), doesn't step back,
// so trying a second format needs a fresh Cursor.
class Cursor {
public:
    explicit Cursor(std::string_view text) : s_(text) {}

    bool atEnd() const { return pos_ == s_.size(); }
    char peek(std::size_t ahead = 0) const { return pos_ + ahead < s_.size() ? s_[pos_ + ahead] : '\0'; }
    bool isDigitAt(std::size_t ahead) const { return std::isdigit(static_cast<unsigned char>(peek(ahead))) != 0; }

    bool lit(char c) {
        // peek() also answers '\0' at the end of the text; the atEnd() test keeps pos_ from
        // stepping past it.
        if (peek() != c || atEnd()) return false;
        ++pos_;
        return true;
    }
    bool word(std::string_view w) {
        if (!equalNoCase(s_.substr(pos_, w.size()), w)) return false;
        pos_ += w.size();
        return true;
    }
    // Exactly `minDigits` to `maxDigits` digits.
    bool digits(std::size_t minDigits, std::size_t maxDigits, int& out) {
        std::size_t n = 0;
        int v = 0;
        // Callers ask for at most four digits, so v can't overflow. With (2, 2), "7:" fails after
        // one digit, and "123" gives 12 and leaves the 3 unread.
        while (n < maxDigits && isDigitAt(0)) {
            v = v * 10 + (peek() - '0');
            ++pos_;
            ++n;
        }
        out = v;
        return n >= minDigits;
    }
    // A month abbreviation, 1..12.
    bool month(int& out) {
        for (int i = 0; i < 12; ++i)
            if (word(monthNames[i])) {
                out = i + 1;
                return true;
            }
        return false;
    }
    // A full or abbreviated weekday name, 0 = Sunday.
    bool weekday(int& out) {
        // The long name is tried first: matching "Fri" in "Friday," would leave "day" behind and
        // the comma test would fail.
        for (int i = 0; i < 7; ++i)
            if (word(dayLong[i]) || word(dayShort[i])) {
                out = i;
                return true;
            }
        return false;
    }
    bool time(int& h, int& m, int& s) {
        return digits(2, 2, h) && lit(':') && digits(2, 2, m) && lit(':') && digits(2, 2, s);
    }
    // "+hh:mm", "+hhmm" or "+hh" (also '-'), in seconds east of UTC.
    bool numericOffset(int& seconds) {
        const char sign = peek();
        if (sign != '+' && sign != '-') return false;
        ++pos_;
        int h = 0, m = 0;
        if (!digits(2, 2, h)) return false;
        if (lit(':')) {
            if (!digits(2, 2, m)) return false;
        } else if (isDigitAt(0)) {
            if (!digits(2, 2, m)) return false;
        }
        // Up to 14 hours either way pass, so "+14:00" is accepted and "+14:01" is not. "-03:30"
        // gives -(3 * 60 + 30) * 60 = -12600.
        if (h > 14 || m > 59 || h * 60 + m > 14 * 60) return false;
        seconds = (h * 60 + m) * 60 * (sign == '-' ? -1 : 1);
        return true;
    }
    // Zone of an RFC 1123 / 850 date: GMT, UTC, UT, Z or a numeric offset,
    // optionally after GMT or UTC.
    bool zone(int& seconds) {
        seconds = 0;
        // "UTC" must be tried before "UT", or its "C" would be left over.
        if (word("GMT") || word("UTC") || word("UT")) {
            if (peek() == '+' || peek() == '-') return numericOffset(seconds);
            return true;
        }
        if (word("Z")) return true;
        return numericOffset(seconds);
    }

private:
    std::string_view s_;
    std::size_t pos_ = 0;
};

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    int offsetSeconds = 0;
    int weekday = -1;  // as written, -1 when absent
};

bool parseRfc(Cursor& c, Fields& f) {
    if (!c.weekday(f.weekday) || !c.lit(',') || !c.lit(' ')) return false;
    if (!c.digits(1, 2, f.day)) return false;
    if (c.lit('-')) {  // RFC 850: 18-Dec-26
        if (!c.month(f.month) || !c.lit('-') || !c.digits(2, 2, f.year)) return false;
        // 26 becomes 2026 and 69 becomes 2069, while 70 becomes 1970.
        f.year += f.year < 70 ? 2000 : 1900;
    } else {
        if (!c.lit(' ') || !c.month(f.month) || !c.lit(' ') || !c.digits(4, 4, f.year)) return false;
    }
    return c.lit(' ') && c.time(f.hour, f.minute, f.second) && c.lit(' ') && c.zone(f.offsetSeconds) && c.atEnd();
}

bool parseAsctime(Cursor& c, Fields& f) {
    if (!c.weekday(f.weekday) || !c.lit(' ') || !c.month(f.month) || !c.lit(' ')) return false;
    // asctime pads a one-digit day with a second space; after that pad exactly one digit may
    // follow.
    if (c.lit(' ')) {
        if (!c.digits(1, 1, f.day)) return false;
    } else if (!c.digits(1, 2, f.day)) {
        return false;
    }
    return c.lit(' ') && c.time(f.hour, f.minute, f.second) && c.lit(' ') && c.digits(4, 4, f.year) && c.atEnd();
}

bool parseIso(Cursor& c, Fields& f) {
    if (!c.digits(4, 4, f.year) || !c.lit('-') || !c.digits(2, 2, f.month) || !c.lit('-') ||
        !c.digits(2, 2, f.day))
        return false;
    if (!c.lit('T') && !c.lit('t') && !c.lit(' ')) return false;
    if (!c.time(f.hour, f.minute, f.second)) return false;
    if (c.lit('.') || c.lit(',')) {
        if (!c.isDigitAt(0)) return false;
        int scale = 100;
        // Digits after the third add nothing because scale has dropped to 0, so ".5" gives 500 and
        // ".1239" gives 123: the fraction is cut, not rounded.
        while (c.isDigitAt(0)) {
            int d = 0;
            c.digits(1, 1, d);
            f.ms += d * scale;
            scale /= 10;
        }
    }
    if (c.lit('Z') || c.lit('z')) {
        f.offsetSeconds = 0;
    } else if (!c.numericOffset(f.offsetSeconds)) {
        return false;
    }
    return c.atEnd();
}

}  // namespace

std::optional<DateTime> DateTime::parseWebDate(std::string_view text) {
    Fields f;
    bool parsed = false;
    if (Cursor c(text); c.isDigitAt(0)) {
        parsed = parseIso(c, f);
    } else {
        Cursor rfc(text);
        // A failed RFC attempt may leave some fields filled in; the separate copy keeps them out
        // of f.
        Fields tryRfc;
        if (parseRfc(rfc, tryRfc)) {
            f = tryRfc;
            parsed = true;
        } else {
            Cursor asc(text);
            parsed = parseAsctime(asc, f);
        }
    }
    if (!parsed) return std::nullopt;
    // The digit readers check only the number of digits, so make() is what turns down month 13 or
    // hour 25. The value still holds the time as written, before its offset is applied.
    auto local = make(f.year, f.month, f.day, f.hour, f.minute, f.second, f.ms, Kind::Utc);
    if (!local) return std::nullopt;
    // The weekday is checked before the offset is applied, because it names the day as written in
    // the sender's zone.
    if (f.weekday >= 0 && local->dayOfWeek() != f.weekday) return std::nullopt;
    // 09:28:48 +08:00 becomes 01:28:48 by taking off 28800 seconds. The shift can leave the valid
    // range, as 0001-01-01T00:00:00+08:00 does by landing below 0, so ms is checked again.
    const std::int64_t ms = local->millisecondsSinceMin() - std::int64_t{f.offsetSeconds} * 1000;
    if (ms < 0 || ms > maxValue().millisecondsSinceMin()) return std::nullopt;
    return fromMillisecondsSinceMin(ms, Kind::Utc);
}

}  // namespace engine
