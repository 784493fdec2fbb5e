/*
 * Checks the helpers that draw random numbers, using the VocabEngineTest fixture because the draws
 * depend on the engine and its seed. Hard limits are asserted on each draw, while properties that
 * only show over many draws are collected in a set or a counter and compared at the end. ASSERT is
 * used inside most of the loops so that a broken helper stops after one message instead of
 * thousands. Since draws repeat for a given seed, a failure can be reproduced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "VocabFixture.h"
#include "core/Calculate.h"
#include "core/CommonSet.h"

namespace {

using CommonSetRandom = VocabEngineTest;

TEST_F(CommonSetRandom, GetRandIntExcludesTheUpperBound) {
    std::set<int> seen;
    // Five values are possible, -2 to 2, and 2000 draws make it practically certain that each
    // turns up. The set size then proves that none is left out.
    for (int i = 0; i < 2000; ++i) {
        const int n = CommonSet::getRandInt(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 5u);
    // Equal bounds leave no value below the upper one, yet the call returns the bound itself.
    EXPECT_EQ(CommonSet::getRandInt(7, 7), 7);
}

// The chance is (per + 1) / 100, so 0 still succeeds once in a hundred and 99 is already certain.
// To rule out success, per must be -1.
TEST_F(CommonSetRandom, ByPersentSucceedsForPerPlusOneInAHundred) {
    constexpr int kDraws = 100000;
    const struct {
        int per;
        int expected;  // successes per kDraws
    } cases[] = {{-1, 0}, {0, 1000}, {49, 50000}, {98, 99000}, {99, kDraws}, {100, kDraws}};
    for (const auto& c : cases) {
        int hits = 0;
        for (int i = 0; i < kDraws; ++i) hits += CommonSet::byPersent(c.per);
        // Impossible and certain outcomes must match exactly. For the rest the margin follows the
        // binomial spread: with per 0 it is 6 * sqrt(1000 * 0.99), or about 189 hits either side
        // of 1000.
        if (c.expected == 0 || c.expected == kDraws)
            EXPECT_EQ(hits, c.expected) << "per " << c.per;
        else  // about six standard deviations
            EXPECT_NEAR(hits, c.expected, 6 * std::sqrt(c.expected * (1.0 - c.expected / double(kDraws))))
                << "per " << c.per;
    }
}

TEST_F(CommonSetRandom, GetRandIntOrfuFlipsEvenAndNegativeOddNumbers) {
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(CommonSet::getRandIntOrfu(1, 4));
    // The draws are 1, 2 and 3, and only the 2 changes sign.
    EXPECT_EQ(seen, (std::set<int>{1, -2, 3}));
    // The range -3 to -2 holds just -3, so the result is fixed. A negative odd number flips as
    // well; in C++ its remainder by 2 is -1, not 1.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(CommonSet::getRandIntOrfu(-3, -2), 3);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(CommonSet::getRandIntOrfu(0, 1), 0);
}

// The bounds are truncated before the draw, not the result after it: -1.5 and 2.5 become -1 and 2,
// and with the upper bound excluded -1, 0 and 1 remain. Truncating a drawn fraction instead would
// also produce 2.
TEST_F(CommonSetRandom, BornPositionsAreWholeNumbersTruncatedTowardZero) {
    std::set<float> xs;
    for (int i = 0; i < 500; ++i) {
        const engine::Vec3 p = CommonSet::getBornPosPao(-1.5f, 2.5f, 0, 1);
        xs.insert(p.x);
        ASSERT_EQ(p.y, 0.0f);
        ASSERT_EQ(p.z, 0.0f);
    }
    EXPECT_EQ(xs, (std::set<float>{-1, 0, 1}));
    // 3.7 and 3.9 both truncate to 3, and -0.5 and 0.5 both to 0, so each range collapses to a
    // single value.
    const engine::Vec3 flat = CommonSet::getBornPosPao(3.7f, 3.9f, -0.5f, 0.5f);
    EXPECT_EQ(flat.x, 3.0f);
    EXPECT_EQ(flat.y, 0.0f);
}

TEST_F(CommonSetRandom, DirectionsStayInTheirRanges) {
    for (int i = 0; i < 1000; ++i) {
        // The limits are lopsided, -0.99 to 0.98, as with hundredths drawn below an excluded upper
        // bound. The length isn't checked, so don't assume a unit vector here, unlike getRandV3
        // below.
        const engine::Vec2 d = CommonSet::getRandDir();
        ASSERT_GE(d.x, -0.99f - 1e-6f);
        ASSERT_LE(d.x, 0.98f + 1e-6f);
        ASSERT_GE(d.y, -0.99f - 1e-6f);
        ASSERT_LE(d.y, 0.98f + 1e-6f);
        const engine::Vec3 v = CommonSet::getRandV3();
        ASSERT_NEAR(std::hypot(v.x, v.y), 1.0f, 1e-5);
        ASSERT_EQ(v.z, 0.0f);
        // A whole angle in degrees.
        const double deg = std::atan2(v.y, v.x) * 180.0 / 3.14159265358979;
        // Converting to degrees and comparing with the nearest whole number allows for rounding in
        // the sine, cosine and atan2.
        ASSERT_NEAR(deg, std::round(deg), 1e-3);
    }
}

TEST_F(CommonSetRandom, ShuffleKeepsEveryElement) {
    std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // A single shuffle may legitimately leave the order unchanged, so the test asks only that at
    // least one of ten rounds moved something.
    bool moved = false;
    for (int round = 0; round < 10; ++round) {
        CommonSet::shuffle(v);
        std::vector<int> sorted = v;
        std::sort(sorted.begin(), sorted.end());
        // Sorting a copy and comparing it with the start shows that no element was lost or
        // repeated.
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        moved = moved || v != sorted;
    }
    EXPECT_TRUE(moved);
    std::vector<int> empty;
    CommonSet::shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

// Seven characters, no zero and seven distinct ones together mean a number such as 4719263.
// Without zeros there can't be a leading one, so the length never drops.
TEST_F(CommonSetRandom, RaCaoHasSevenDifferentDigitsOneToNine) {
    for (int i = 0; i < 300; ++i) {
        const std::string s = std::to_string(CommonSet::getRaCao());
        ASSERT_EQ(s.size(), 7u) << s;
        ASSERT_EQ(s.find('0'), std::string::npos) << s;
        ASSERT_EQ(std::set<char>(s.begin(), s.end()).size(), 7u) << s;
    }
}

TEST_F(CommonSetRandom, SameSeedGivesTheSameDraws) {
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(CommonSet::getRaCao());
    // The first list was drawn from the engine the fixture set up, so this passes only while the
    // fixture's own seed is 12345 and nothing else draws before the loop.
    makeEngine(12345);
    std::vector<int> again;
    for (int i = 0; i < 50; ++i) again.push_back(CommonSet::getRaCao());
    EXPECT_EQ(first, again);
    makeEngine(999);
    std::vector<int> other;
    for (int i = 0; i < 50; ++i) other.push_back(CommonSet::getRaCao());
    EXPECT_NE(first, other);
}

TEST_F(CommonSetRandom, FishingHelpers) {
    for (int i = 0; i < 200; ++i) {
        // 1.0 must succeed and a negative chance must fail on every draw, whatever number comes
        // up.
        ASSERT_TRUE(Calculate::CanCreateFish(1.0f));
        ASSERT_FALSE(Calculate::CanCreateFish(-0.1f));
    }
    std::set<int> dirs;
    for (int i = 0; i < 200; ++i) dirs.insert(Calculate::GetDir());
    // The direction is a sign; 0 must not occur, since it would mean no movement.
    EXPECT_EQ(dirs, (std::set<int>{-1, 1}));
    EXPECT_TRUE(Calculate::isHaveTheID({4, 8, 15}, 8));
    EXPECT_FALSE(Calculate::isHaveTheID({4, 8, 15}, 16));
    EXPECT_FALSE(Calculate::isHaveTheID({}, 0));
}

}  // namespace
