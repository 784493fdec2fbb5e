/*
 * Checks CommonSet's conversions between local wall times and second stamps, the difference of two
 * dates, and two text formats. Tests that depend on the zone set one through ScopedZone before
 * converting, so the zone of the machine doesn't affect them. Stamps use the zone's standard
 * offset all year, which makes them differ from real Unix time in summer but lets every wall time
 * survive a round trip.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <stdexcept>
#include <string>

#include "VocabFixture.h"
#include "core/CommonSet.h"

namespace {

using engine::DateTime;
constexpr auto kLocal = DateTime::Kind::Local;

// POSIX zone strings: no zone database needed.
constexpr const char* kShanghai = "CST-8";
// POSIX offsets count westward, so CET-1 means one hour ahead of UTC. Summer time runs from the
// last Sunday in March to the last Sunday in October.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

// Local 08:00 on 1 January 1970 is stamp 0 in this zone, and earlier times give negative stamps.
// Milliseconds are rounded, not cut off: 0.5 s gives 0, 1.5 s gives 2 and 2.501 s gives 3.
TEST(CommonSetTime, StampsInUtcPlus8) {
    ScopedZone zone(kShanghai);
    const struct {
        DateTime wall;
        const char* stamp;
    } cases[] = {
        {DateTime(1970, 1, 1, 8, 0, 0, 0, kLocal), "0"},
        {DateTime(1970, 1, 1, 8, 1, 0, 0, kLocal), "60"},
        {DateTime(1970, 1, 1, 7, 59, 0, 0, kLocal), "-60"},
        {DateTime(2023, 2, 19, 17, 25, 2, 0, kLocal), "1676798702"},
        {DateTime(1970, 1, 1, 8, 0, 0, 500, kLocal), "0"},  // halves go to the even neighbour
        {DateTime(1970, 1, 1, 8, 0, 1, 500, kLocal), "2"},
        {DateTime(1970, 1, 1, 8, 0, 2, 501, kLocal), "3"},
    };
    for (const auto& c : cases) EXPECT_EQ(CommonSet::GetTimeStamp(c.wall), c.stamp) << c.wall.toString();

    EXPECT_EQ(CommonSet::GetTime("60"), DateTime(1970, 1, 1, 8, 1, 0, 0, kLocal));
    // An empty stamp reads as 0, the local epoch.
    EXPECT_EQ(CommonSet::GetTime(""), DateTime(1970, 1, 1, 8, 0, 0, 0, kLocal));
    EXPECT_EQ(CommonSet::GetTime("1676798702"), DateTime(2023, 2, 19, 17, 25, 2, 0, kLocal));
    EXPECT_EQ(CommonSet::GetLcTime("1676798702"), CommonSet::GetTime("1676798702"));
}

TEST(CommonSetTime, StampsUseTheStandardOffsetInADaylightSavingZone) {
    ScopedZone zone(kBerlin);
    // Winter: standard time, so the stamp is the real Unix time.
    const DateTime winter(2023, 1, 15, 12, 0, 0, 0, kLocal);
    EXPECT_EQ(CommonSet::GetTimeStamp(winter), "1673780400");
    EXPECT_EQ(CommonSet::GetTimeStamp(winter), std::to_string(winter.toUnixSeconds()));
    // Summer: the wall time is read in standard time, an hour past the real instant.
    const DateTime summer(2023, 7, 1, 12, 0, 0, 0, kLocal);
    EXPECT_EQ(CommonSet::GetTimeStamp(summer), "1688209200");
    // Noon in summer is really 10:00 UTC, but with the standard offset it is stamped as 11:00 UTC,
    // 3600 seconds later.
    EXPECT_EQ(CommonSet::GetTimeStamp(summer), std::to_string(summer.toUnixSeconds() + 3600));
    EXPECT_EQ(CommonSet::GetTimeStamp(DateTime(1970, 1, 1, 1, 0, 0, 0, kLocal)), "0");
    // The way back gives the same wall times.
    EXPECT_EQ(CommonSet::GetTime("1673780400"), winter);
    EXPECT_EQ(CommonSet::GetTime("1688209200"), summer);
}

TEST(CommonSetTime, RoundTripKeepsWholeSeconds) {
    for (const char* z : {kShanghai, kBerlin, "UTC0"}) {
        ScopedZone zone(z);
        // In Berlin, 02:30 on 29 March 2026 is skipped by the clock change and 02:30 on 25 October
        // occurs twice. A conversion that applied summer time could not return both unchanged. The
        // 1969 date covers negative stamps.
        for (const DateTime& dt : {DateTime(2000, 2, 29, 23, 59, 59, 0, kLocal), DateTime(2026, 3, 29, 2, 30, 0, 0, kLocal),
                                   DateTime(2026, 10, 25, 2, 30, 0, 0, kLocal), DateTime(1969, 12, 31, 0, 0, 1, 0, kLocal)})
            EXPECT_EQ(CommonSet::GetTime(CommonSet::GetTimeStamp(dt)), dt) << z << " " << dt.toString();
    }
}

// Parsing is stricter than in strToInt: even a trailing blank is rejected.
TEST(CommonSetTime, MalformedStampsThrow) {
    ScopedZone zone(kShanghai);
    EXPECT_THROW(CommonSet::GetTime("abc"), std::invalid_argument);
    EXPECT_THROW(CommonSet::GetTime("1.5"), std::invalid_argument);
    EXPECT_THROW(CommonSet::GetTime("12 "), std::invalid_argument);
    // This number fits in 64 bits but lies beyond the dates that can be represented. The next one
    // doesn't even fit in 64 bits. Both must end in the same exception type.
    EXPECT_THROW(CommonSet::GetTime("99999999999999"), std::out_of_range);
    EXPECT_THROW(CommonSet::GetTime("99999999999999999999"), std::out_of_range);
    EXPECT_EQ(CommonSet::GetTime("+60"), CommonSet::GetTime("60"));
}

TEST(CommonSetTime, DateDiffIsAbsolute) {
    const DateTime a(2024, 5, 1, 10, 0, 0, 0, kLocal);
    const DateTime b(2024, 5, 3, 12, 30, 0, 250, kLocal);
    const auto expected = std::chrono::milliseconds((2 * 86400 + 2 * 3600 + 1800) * 1000LL + 250);
    EXPECT_EQ(CommonSet::DateDiff2(a, b), expected);
    EXPECT_EQ(CommonSet::DateDiff2(b, a), expected);
    // The span is 2 days, 2 hours and 30 minutes, and the cast drops the half hour: 48 + 2 = 50.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::hours>(CommonSet::DateDiff2(a, b)).count(), 50);
}

TEST(CommonSetTime, FormattingHelpers) {
    // The hour is on the 12-hour clock and padded, so 15 becomes 03, while minutes and seconds are
    // not padded. The separator passed in doesn't show up in the result.
    EXPECT_EQ(CommonSet::GetFormatTime(DateTime(2024, 5, 1, 15, 4, 9, 0, kLocal), ":"), "03m4s9");
    ScopedZone zone(kShanghai);
    // One day and two hours ago, in 100-ns ticks after the local epoch.
    const long long seconds = std::stoll(CommonSet::GetTimeStamp()) - 93600;
    const std::string span = CommonSet::DateStringFromNow(std::to_string(seconds * 10000000LL));
    // The current stamp is rounded to whole seconds, so the span may fall just short of 26 hours
    // and read 1.01:59:59 instead of 1.02:00:00. The fraction is optional because it can be
    // absent.
    EXPECT_TRUE(std::regex_match(span, std::regex(R"(1\.0[12]:\d\d:\d\d(\.\d{7})?)"))) << span;
}

}  // namespace
