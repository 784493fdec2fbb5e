// The game's command line.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AppOptions.h"
#include "tests/support/CaseName.h"

namespace {

using engine::AppOptions;

// Checks how a command line becomes an AppOptions value: the defaults, the accepted options, the
// argc/argv form, the refused lines and the usage text. split cuts a literal at single spaces into
// views that point into it, so the text must outlive them, and two spaces in a row would yield an
// empty argument. Accepted lines are compared field by field, while refused ones go through one
// parameterized test that wants std::invalid_argument with a telling message.
std::vector<std::string_view> split(std::string_view line) {
    std::vector<std::string_view> out;
    while (!line.empty()) {
        const auto sp = line.find(' ');
        out.push_back(line.substr(0, sp));
        // On the last word sp is npos, and sp + 1 would wrap to 0: nothing would be removed and
        // the loop would never end.
        if (sp == std::string_view::npos) break;
        line.remove_prefix(sp + 1);
    }
    return out;
}

TEST(AppOptionsTest, EmptyCommandLineMeansWindowedForever) {
    const AppOptions o = AppOptions::parse(std::vector<std::string_view>{});
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.frames);
    EXPECT_FALSE(o.seed);
    EXPECT_TRUE(o.dataDir.empty());
    EXPECT_TRUE(o.contentDir.empty());
    EXPECT_TRUE(o.screenshot.empty());
}

TEST(AppOptionsTest, EveryOptionIsRead) {
    const AppOptions o =
        AppOptions::parse(split("--headless --frames 600 --seed 18446744073709551615 --data-dir /tmp/d --content-dir /c"));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    // 2^64 - 1, the largest unsigned 64-bit value; one more is among the refused lines below.
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.contentDir, "/c");
    const AppOptions w = AppOptions::parse(split("--frames 3 --screenshot out.png --font /f/wqy.ttc"));
    EXPECT_FALSE(w.headless);
    EXPECT_EQ(w.screenshot, "out.png");
    EXPECT_EQ(w.font, "/f/wqy.ttc");
    EXPECT_TRUE(AppOptions::parse(split("--help")).help);
    // A value that merely starts with one dash is a value.
    EXPECT_EQ(AppOptions::parse(split("--data-dir -odd")).dataDir, "-odd");
}

TEST(AppOptionsTest, ArgvForm) {
    // The count of 4 includes the program name, which parse has to skip: a stray word such as
    // "extra" is refused.
    const char* argv[] = {"crystal-lanes", "--headless", "--frames", "0"};
    const AppOptions o = AppOptions::parse(4, argv);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 0);
}

struct BadCase {
    const char* line;
    const char* mentions;  // part of the reason
};

class AppOptionsBadTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(AppOptionsBadTest, IsRefusedWithAReason) {
    const BadCase& c = GetParam();
    try {
        // Only std::invalid_argument is caught, so an exception of another type also fails the
        // case.
        AppOptions::parse(split(c.line));
        FAIL() << "accepted: " << c.line;
    } catch (const std::invalid_argument& err) {
        EXPECT_NE(std::string(err.what()).find(c.mentions), std::string::npos) << err.what();
    }
}

// The rules show best in pairs. --screenshot is refused without --frames and also with --headless,
// but passes with --frames 3 alone. "-odd" is a valid folder, while "--seed" and "-h" in a value's
// place are refused and quoted in the reason.
INSTANTIATE_TEST_SUITE_P(
    Lines, AppOptionsBadTest,
    ::testing::Values(BadCase{"--bogus", "--bogus"}, BadCase{"--headless extra", "extra"},
                      BadCase{"--frames", "--frames needs a value"}, BadCase{"--frames abc", "abc"},
                      BadCase{"--frames -5", "-5"}, BadCase{"--frames 10x", "10x"}, BadCase{"--frames 1.5", "1.5"},
                      BadCase{"--frames 99999999999999999999", "99999999999999999999"}, BadCase{"--seed -1", "-1"},
                      BadCase{"--seed 18446744073709551616", "18446744073709551616"}, BadCase{"--seed +3", "+3"},
                      BadCase{"--data-dir", "--data-dir needs a value"}, BadCase{"--screenshot a.png", "--frames"},
                      BadCase{"--headless --frames 2 --screenshot a.png", "window"},
                      BadCase{"--content-dir --headless", "\"--headless\""}, BadCase{"--data-dir --seed 3", "\"--seed\""},
                      BadCase{"--font -h", "\"-h\""}, BadCase{"--screenshot --frames 2", "\"--frames\""},
                      BadCase{"--seed 1 --seed 2", "--seed given twice"}, BadCase{"--headless --headless", "twice"},
                      BadCase{"--data-dir /a --data-dir /b", "--data-dir given twice"}),
    CaseName{});

TEST(AppOptionsTest, UsageNamesEveryOption) {
    const std::string u = AppOptions::usage("crystal-lanes");
    for (const char* opt : {"--headless", "--frames", "--seed", "--data-dir", "--content-dir", "--font", "--screenshot"})
        EXPECT_NE(u.find(opt), std::string::npos) << opt;
}

}  // namespace
