/*
 * Checks engine::DateTime from its calendar fields and limits through time zones, arithmetic and
 * formatting to the parsing of web dates. Most tests walk a table of cases and compare field by
 * field through expectFields or against a DateTime built from known parts. The local zone is state
 * of the whole process, so tests that convert local times hold a ZoneGuard for as long as they do
 * so. A DateTime built without a kind counts as local time.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <stdexcept>

#include "engine/DateTime.h"
#include "tests/engine_data/TestDir.h"

using engine::DateTime;
using Kind = engine::DateTime::Kind;

namespace {

// Switches the process's time zone for one scope.
class ZoneGuard {
public:
    // The member is built before the body runs, so tzset() already reads the new TZ. Without that
    // call the C library could go on using the old zone.
    explicit ZoneGuard(const char* tz) : env_(std::in_place, "TZ", tz) { tzset(); }
    ~ZoneGuard() {
        // TZ has to be restored before tzset() reads it again. Left to normal member destruction,
        // that would happen after this body, and the library would keep the guard's zone.
        env_.reset();
        tzset();
    }
    // A copy would restore the variable a second time, perhaps in the middle of another guard's
    // scope.
    ZoneGuard(const ZoneGuard&) = delete;
    ZoneGuard& operator=(const ZoneGuard&) = delete;

private:
    // Optional so that the destructor can end it early, ahead of its tzset() call.
    std::optional<ScopedEnv> env_;
};

// Leaves out milliseconds and the kind; tests that care about those check them separately.
void expectFields(const DateTime& t, int y, int mo, int d, int h, int mi, int s) {
    EXPECT_EQ(t.year(), y);
    EXPECT_EQ(t.month(), mo);
    EXPECT_EQ(t.day(), d);
    EXPECT_EQ(t.hour(), h);
    EXPECT_EQ(t.minute(), mi);
    EXPECT_EQ(t.second(), s);
}

}  // namespace

TEST(DateTime, MinValueIsYearOne) {
    const DateTime m = DateTime::minValue();
    expectFields(m, 1, 1, 1, 0, 0, 0);
    // Days are numbered from Sunday = 0, so Friday is 5.
    EXPECT_EQ(m.dayOfWeek(), 1);  // a Monday
    EXPECT_EQ(DateTime(), m);
    // The last value is the last millisecond of year 9999, since that is the finest step compared
    // here.
    EXPECT_EQ(DateTime::maxValue().toString("yyyy-MM-dd HH:mm:ss.fff"), "9999-12-31 23:59:59.999");
}

TEST(DateTime, RejectsImpossibleFields) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
    };
    // Each row breaks one field. 1900 is no leap year, being divisible by 100 but not by 400,
    // whereas 2000 below is one. Second 60 is refused, so leap seconds cannot be represented.
    const Case bad[] = {{2023, 2, 29, 0, 0, 0, 0}, {2026, 13, 1, 0, 0, 0, 0}, {2026, 4, 31, 0, 0, 0, 0},
                        {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {2026, 1, 1, 24, 0, 0, 0},
                        {2026, 1, 1, 0, 60, 0, 0}, {2026, 1, 1, 0, 0, 60, 0}, {2026, 1, 1, 0, 0, 0, 1000},
                        {1900, 2, 29, 0, 0, 0, 0}, {2026, 0, 1, 0, 0, 0, 0},  {2026, 1, 0, 0, 0, 0, 0}};
    for (const auto& c : bad) {
        // The same bad input gives an empty result from make() and an exception from the
        // constructor.
        EXPECT_FALSE(DateTime::make(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms)) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_THROW(DateTime(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms), std::out_of_range);
    }
    EXPECT_TRUE(DateTime::make(2024, 2, 29));
    EXPECT_TRUE(DateTime::make(2000, 2, 29));
}

TEST(DateTime, CalendarFields) {
    const DateTime t(2026, 12, 18, 1, 28, 48, 250, Kind::Utc);
    expectFields(t, 2026, 12, 18, 1, 28, 48);
    EXPECT_EQ(t.millisecond(), 250);
    EXPECT_EQ(t.dayOfWeek(), 5);  // Friday
    // The eleven months before December have 334 days in 2026, and 334 + 18 = 352.
    EXPECT_EQ(t.dayOfYear(), 352);
    EXPECT_EQ(DateTime(2024, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(DateTime(2023, 12, 31).dayOfYear(), 365);
    EXPECT_EQ(DateTime(1970, 1, 1).dayOfWeek(), 4);  // Thursday
    EXPECT_EQ(t.kind(), Kind::Utc);
    EXPECT_EQ(t.date(), DateTime(2026, 12, 18, 0, 0, 0, 0, Kind::Utc));
    // Cutting off the time of day must not turn a UTC value into a local one.
    EXPECT_EQ(t.date().kind(), Kind::Utc);
}

TEST(DateTime, UnixSecondsInUtc) {
    expectFields(DateTime::fromUnixSeconds(0, Kind::Utc), 1970, 1, 1, 0, 0, 0);
    // date -u -d @1676798702
    expectFields(DateTime::fromUnixSeconds(1676798702, Kind::Utc), 2023, 2, 19, 9, 25, 2);
    // Times before 1970 must round down to the earlier day; plain division toward zero would put
    // -1 on 1 January.
    expectFields(DateTime::fromUnixSeconds(-1, Kind::Utc), 1969, 12, 31, 23, 59, 59);
    EXPECT_EQ(DateTime(2023, 2, 19, 9, 25, 2, 0, Kind::Utc).toUnixSeconds(), 1676798702);
    // The first second that can be represented. One less throws, and so does 253402300800, the
    // first second of year 10000.
    EXPECT_EQ(DateTime(1, 1, 1, 0, 0, 0, 0, Kind::Utc).toUnixSeconds(), -62135596800);
    EXPECT_THROW(DateTime::fromUnixSeconds(-62135596801, Kind::Utc), std::out_of_range);
    EXPECT_THROW(DateTime::fromUnixSeconds(253402300800, Kind::Utc), std::out_of_range);
}

TEST(DateTime, StandardOffsetLeavesOutDaylightSaving) {
    struct Case {
        const char* tz;
        std::int64_t offset;
    };
    // Offsets are seconds east of UTC. POSIX strings count the other way, so "CST-8" means +28800.
    // Sydney has daylight saving in January, so an offset simply read off in that month would be
    // 39600, not 36000.
    const Case cases[] = {{"Asia/Shanghai", 28800},   {"Europe/Berlin", 3600},         {"America/New_York", -18000},
                          {"UTC", 0},                 {"CET-1CEST,M3.5.0,M10.5.0/3", 3600}, {"CST-8", 28800},
                          {"Australia/Sydney", 36000}, {"Asia/Kolkata", 19800}};
    for (const auto& c : cases) {
        // Made anew for each case, so one zone is undone before the next is set.
        ZoneGuard zone(c.tz);
        EXPECT_EQ(DateTime::standardOffsetSeconds(), c.offset) << c.tz;
    }
}

TEST(DateTime, LocalConversionFollowsTheZone) {
    ZoneGuard zone("Europe/Berlin");
    const DateTime winter(2026, 1, 15, 12, 0, 0, 0, Kind::Utc);
    const DateTime summer(2026, 7, 15, 12, 0, 0, 0, Kind::Utc);
    // Berlin is one hour ahead in winter and two in summer, so noon UTC becomes 13:00 and 14:00.
    expectFields(winter.toLocalTime(), 2026, 1, 15, 13, 0, 0);
    expectFields(summer.toLocalTime(), 2026, 7, 15, 14, 0, 0);
    EXPECT_EQ(summer.toLocalTime().kind(), Kind::Local);
    EXPECT_EQ(summer.toLocalTime().toUniversalTime(), summer);
    EXPECT_EQ(winter.toLocalTime().toUniversalTime(), winter);
    // Built without a kind, so 14:00 is read as Berlin time and gives the same moment as 12:00
    // UTC.
    EXPECT_EQ(DateTime(2026, 7, 15, 14, 0, 0).toUnixSeconds(), summer.toUnixSeconds());
    EXPECT_EQ(DateTime::utcOffsetSecondsAt(summer.toUnixSeconds()), 7200);
    EXPECT_EQ(DateTime::utcOffsetSecondsAt(winter.toUnixSeconds()), 3600);
    // Converting to the kind a value already has changes nothing.
    EXPECT_EQ(winter.toUniversalTime(), winter);
    const DateTime local(2026, 3, 1, 8, 0, 0);
    EXPECT_EQ(local.toLocalTime(), local);
}

TEST(DateTime, FromUnixSecondsLocal) {
    ZoneGuard zone("Asia/Shanghai");
    const DateTime t = DateTime::fromUnixSeconds(1676798702, Kind::Local);
    // The same moment as 09:25:02 UTC, shown eight hours later. Going back to Unix seconds takes
    // the offset off again.
    expectFields(t, 2023, 2, 19, 17, 25, 2);
    EXPECT_EQ(t.kind(), Kind::Local);
    EXPECT_EQ(t.toUnixSeconds(), 1676798702);
}

// The game's stamps: local wall time minus (1970-01-01 plus the standard offset).
TEST(DateTime, StandardOffsetEpochStamps) {
    struct Case {
        const char* tz;
        // The epoch moved by the standard offset: for New York 1970-01-01 00:00 minus 5 hours is
        // 19:00 on 31 December 1969.
        int epochYear, epochMonth, epochDay, epochHour;
        int utcHourOfSummerNoon;       // 2026-07-01 12:00 local, in UTC
        std::int64_t stampMinusUnix;   // daylight saving makes stamps run ahead
    };
    const Case cases[] = {{"Asia/Shanghai", 1970, 1, 1, 8, 4, 0}, {"America/New_York", 1969, 12, 31, 19, 16, 3600}};
    for (const auto& c : cases) {
        ZoneGuard zone(c.tz);
        const DateTime localEpoch = DateTime(1970, 1, 1).addSeconds(double(DateTime::standardOffsetSeconds()));
        expectFields(localEpoch, c.epochYear, c.epochMonth, c.epochDay, c.epochHour, 0, 0);
        const DateTime summerNoon(2026, 7, 1, 12, 0, 0);
        const std::int64_t unix = DateTime(2026, 7, 1, c.utcHourOfSummerNoon, 0, 0, 0, Kind::Utc).toUnixSeconds();
        EXPECT_EQ(summerNoon.toUnixSeconds(), unix) << c.tz;
        // The difference is taken between wall times, with no zone conversion. New York: from
        // 19:00 on 31 December to noon counts as 17:00 UTC that day, but noon in summer is 16:00
        // UTC, so the stamp is 3600 ahead. Shanghai has no daylight saving in 2026 and gives 12 -
        // 8 = 4, a difference of 0.
        EXPECT_EQ(summerNoon.totalSecondsSince(localEpoch), double(unix + c.stampMinusUnix)) << c.tz;
    }
}

TEST(DateTime, ClampsConversionsAtTheEnds) {
    ZoneGuard zone("Asia/Shanghai");
    // Eight hours before the first moment does not exist, so the conversion stops at the limit
    // instead of throwing as addSeconds() does.
    EXPECT_EQ(DateTime::minValue().toUniversalTime().millisecondsSinceMin(), 0);
    // 23:00 plus 8 hours would fall in year 10000; the result is the very last millisecond, not
    // 23:00.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 0, 0, 0, Kind::Utc).toLocalTime(), DateTime::maxValue());
}

TEST(DateTime, ArithmeticAndDifferences) {
    const DateTime t(2026, 12, 31, 23, 59, 30);
    expectFields(t.addSeconds(45), 2027, 1, 1, 0, 0, 15);
    expectFields(t.addMinutes(-60), 2026, 12, 31, 22, 59, 30);
    expectFields(t.addHours(24), 2027, 1, 1, 23, 59, 30);
    expectFields(t.addDays(-365), 2025, 12, 31, 23, 59, 30);
    expectFields(DateTime(2024, 2, 28).addDays(1), 2024, 2, 29, 0, 0, 0);
    // 0.0015 s is 1.5 ms and is rounded to 2, not cut to 1.
    EXPECT_EQ(t.addSeconds(0.0015).millisecond(), 2);
    EXPECT_EQ(t.addDays(1.5).totalSecondsSince(t), 129600.0);
    // The sign follows the order: an earlier time minus a later one is negative.
    EXPECT_EQ(t.totalSecondsSince(t.addSeconds(90)), -90.0);
    EXPECT_LT(t, t.addSeconds(1));
    EXPECT_GT(t, t.addMilliseconds(-1));
    EXPECT_NE(t, t.addMilliseconds(1));
    EXPECT_THROW(DateTime::minValue().addSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime::maxValue().addMilliseconds(1), std::out_of_range);
    // Far more than any 64-bit count can hold, yet it must give the same exception as stepping
    // over the end by a millisecond.
    EXPECT_THROW(t.addDays(1e300), std::out_of_range);
}

TEST(DateTime, NowIsCloseToTheSystemClock) {
    ZoneGuard zone("Asia/Shanghai");
    // The clock is read before and after, so a second that ticks over during the test does not
    // make it fail.
    const std::int64_t before = std::time(nullptr);
    const DateTime utc = DateTime::utcNow();
    const DateTime local = DateTime::now();
    const std::int64_t after = std::time(nullptr);
    EXPECT_EQ(utc.kind(), Kind::Utc);
    EXPECT_EQ(local.kind(), Kind::Local);
    EXPECT_GE(utc.toUnixSeconds(), before);
    EXPECT_LE(utc.toUnixSeconds(), after);
    // Both values are nearly the same moment, but the difference compares wall times and so shows
    // Shanghai's 8 hours. The 2 s allow for the time between the two calls.
    EXPECT_NEAR(local.totalSecondsSince(utc), 28800.0, 2.0);
}

TEST(DateTime, Formats) {
    // One-digit fields and 32 ms show padding and cutting: "ff" gives 03 and "f" gives 0, the
    // leading digits of 032 without rounding.
    const DateTime t(2026, 3, 7, 9, 5, 4, 32);
    const DateTime pm(2026, 12, 18, 13, 28, 48, 0);
    struct Case {
        const DateTime* t;
        const char* format;
        const char* expected;
    };
    // Quoted text and a character after a backslash are copied as they are. In the escaped case
    // the first m is literal and the second is a one-digit minute, giving "09m5s4".
    const Case cases[] = {
        {&t, "yyyy-MM-dd HH:mm:ss", "2026-03-07 09:05:04"},
        {&t, "yy/M/d H:m:s", "26/3/7 9:5:4"},
        {&t, "HH:mm:ss.fff", "09:05:04.032"},
        {&t, "ff f", "03 0"},
        {&pm, "hh:mm tt", "01:28 PM"},
        {&t, "h t", "9 A"},
        {&pm, "ddd, dd MMM yyyy", "Fri, 18 Dec 2026"},
        {&pm, "dddd MMMM", "Friday December"},
        {&t, "yyyy'年'M'月'd'日'", "2026年3月7日"},
        {&t, "hh\\mm\\ss", "09m5s4"},  // the escaped m and s are copied
        {&t, "\"dd\" dd", "dd 07"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.t->toString(c.format), c.expected) << c.format;
    EXPECT_EQ(t.toString(), "2026-03-07 09:05:04");
}

TEST(DateTime, ParsesWebDates) {
    struct Case {
        const char* text;
        int y, mo, d, h, mi, s, ms;
    };
    // Expected values are in UTC, so the offset is subtracted: 20:28:48 -05:00 becomes 01:28:48 on
    // the next day. The weekday belongs to the date as written, before that shift. Two-digit years
    // 26 and 70 mean 2026 and 1970, and digits beyond milliseconds are dropped.
    const Case good[] = {
        {"Fri, 18 Dec 2026 01:28:48 GMT", 2026, 12, 18, 1, 28, 48, 0},
        {"Fri, 18 Dec 2026 09:28:48 +08:00", 2026, 12, 18, 1, 28, 48, 0},
        {"Fri, 18 Dec 2026 09:28:48 GMT+08:00", 2026, 12, 18, 1, 28, 48, 0},
        {"Fri, 18 Dec 2026 09:28:48 +0800", 2026, 12, 18, 1, 28, 48, 0},
        {"Thu, 17 Dec 2026 20:28:48 -05:00", 2026, 12, 18, 1, 28, 48, 0},
        {"Fri, 18 Dec 2026 01:28:48 UTC", 2026, 12, 18, 1, 28, 48, 0},
        {"fri, 18 dec 2026 01:28:48 gmt", 2026, 12, 18, 1, 28, 48, 0},
        {"Sat, 1 Jan 2000 00:00:00 GMT", 2000, 1, 1, 0, 0, 0, 0},
        {"Fri, 01 Jan 2027 01:00:00 +02:00", 2026, 12, 31, 23, 0, 0, 0},
        {"Friday, 18-Dec-26 01:28:48 GMT", 2026, 12, 18, 1, 28, 48, 0},
        {"Thursday, 01-Jan-70 00:00:00 GMT", 1970, 1, 1, 0, 0, 0, 0},
        {"Fri Dec 18 01:28:48 2026", 2026, 12, 18, 1, 28, 48, 0},
        {"Tue Dec  1 01:28:48 2026", 2026, 12, 1, 1, 28, 48, 0},
        {"2026-12-18T09:28:48+08:00", 2026, 12, 18, 1, 28, 48, 0},
        {"2026-12-18T01:28:48Z", 2026, 12, 18, 1, 28, 48, 0},
        {"2026-12-18T01:28:48.5Z", 2026, 12, 18, 1, 28, 48, 500},
        {"2026-12-18 01:28:48.123456-00:30", 2026, 12, 18, 1, 58, 48, 123},
    };
    for (const auto& c : good) {
        const auto t = DateTime::parseWebDate(c.text);
        // Has to stop the test here, because the lines below dereference the result.
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(t->kind(), Kind::Utc) << c.text;
        EXPECT_EQ(*t, DateTime(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms, Kind::Utc)) << c.text << " -> " << t->toString();
    }
}

TEST(DateTime, RejectsMalformedWebDates) {
    // Many of these differ from an accepted text in one detail, such as a stray blank, a one-digit
    // hour or a missing zone. The year 1 case is well formed, but its offset moves it before the
    // first moment; that too gives an empty result, not an exception.
    const char* bad[] = {
        "",
        "garbage",
        "Sat, 18 Dec 2026 01:28:48 GMT",   // 18 Dec 2026 is a Friday
        "Fri, 32 Dec 2026 01:28:48 GMT",
        "Fri, 30 Feb 2026 01:28:48 GMT",
        "Fri, 18 Dec 2026 24:00:00 GMT",
        "Fri, 18 Dec 2026 01:60:48 GMT",
        "Fri, 18 Dec 2026 01:28:60 GMT",
        "Fri, 18 Foo 2026 01:28:48 GMT",
        "Fri, 18 Dec 2026 01:28:48",       // no zone
        "Fri, 18 Dec 2026 01:28:48 GMT ",  // trailing blank
        " Fri, 18 Dec 2026 01:28:48 GMT",
        "Fri, 18 Dec 2026 1:28:48 GMT",
        "Fri, 18 Dec 26 01:28:48 GMT",
        "Fri, 18 Dec 2026 01:28:48 EST",
        "Fri, 18 Dec 2026 01:28:48 +15:00",
        "Fri, 18 Dec 2026 01:28:48 +08:60",
        "Fri 18 Dec 2026 01:28:48 GMT",
        "Mon, 01 Jan 0001 00:30:00 +01:00",  // before year 1 in UTC
        "2026-12-18T01:28:48",             // no offset
        "2026-12-18T01:28:48.Z",
        "2026-13-18T01:28:48Z",
        "2026-12-18X01:28:48Z",
        "Fri Dec 18 01:28:48 2026 GMT",
        "18 Dec 2026 01:28:48 GMT",
    };
    for (const char* text : bad) EXPECT_FALSE(DateTime::parseWebDate(text)) << text;
}

TEST(DateTime, WebDateToLocalTime) {
    ZoneGuard zone("Asia/Shanghai");
    const auto t = DateTime::parseWebDate("Fri, 18 Dec 2026 01:28:48 GMT");
    ASSERT_TRUE(t);
    // Parsing yields UTC whatever the zone of the process, so the local time takes this separate
    // step: 01:28:48 + 8 h = 09:28:48.
    const DateTime local = t->toLocalTime();
    expectFields(local, 2026, 12, 18, 9, 28, 48);
    EXPECT_EQ(local.kind(), Kind::Local);
}
