/*
 * Tests the random generator in two ways: exact values for known seeds and states, and bounds or
 * spread over many draws. Every test seeds its own Random or sets its state, so the outcomes
 * repeat from run to run. Integer ranges leave out the upper bound, while float ranges may return
 * either end and also accept reversed ends.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <vector>

#include "engine/Random.h"

using engine::Random;

// Published reference values: splitmix64 from 0, xoshiro256** from {1, 2, 3, 4}.
TEST(Random, MatchesReferenceGenerators) {
    Random r;
    r.seed(0);
    EXPECT_EQ(r.state()[0], 0xE220A8397B1DCDAFULL);

    r.setState({1, 2, 3, 4});
    EXPECT_EQ(r.nextU64(), 11520u);
    // Zero follows from the state update: after the first draw the second word becomes 2 ^ (3 ^ 1)
    // = 0, and the output is computed from that word alone.
    EXPECT_EQ(r.nextU64(), 0u);
    EXPECT_EQ(r.nextU64(), 1509978240u);
    EXPECT_EQ(r.nextU64(), 1215971899390074240u);
}

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(7);
    b.seed(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.nextU64(), b.nextU64());
    Random c(43);
    Random d(42);
    int same = 0;
    for (int i = 0; i < 100; ++i) same += c.nextU64() == d.nextU64();
    // Allows one chance match; seeds 42 and 43 must otherwise give different sequences.
    EXPECT_LT(same, 2);
}

TEST(Random, AllZeroStateIsNotStuck) {
    Random r;
    // Plain xoshiro256** never leaves an all-zero state and would return 0 forever, so setState or
    // the generator must treat it specially.
    r.setState({0, 0, 0, 0});
    EXPECT_NE(r.nextU64() | r.nextU64(), 0u);
}

TEST(Random, IntegerRangeExcludesUpperBound) {
    struct Case {
        int lo, hi;
    };
    const Case cases[] = {{0, 1}, {0, 2}, {-3, -2}, {-5, 5}, {1, 4}, {100, 103}};
    Random r(1);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = r.range(c.lo, c.hi);
            ASSERT_GE(v, c.lo) << c.lo << ".." << c.hi;
            ASSERT_LT(v, c.hi) << c.lo << ".." << c.hi;
            seen.insert(v);
        }
        // With 2000 draws over at most 10 values, each value should turn up. For {-5, 5} that
        // means 10 distinct results, -5 to 4.
        EXPECT_EQ(seen.size(), std::size_t(c.hi - c.lo)) << c.lo << ".." << c.hi;
    }
}

TEST(Random, EmptyOrReversedIntegerRangeGivesLow) {
    Random r(3);
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.range(-1, -9), -1);
}

TEST(Random, FullIntRangeDoesNotOverflow) {
    Random r(9);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in int, so computing hi - lo in
        // int would overflow.
        const int v = r.range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

TEST(Random, IntegerDrawsAreEven) {
    Random r(2024);
    std::map<int, int> counts;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) ++counts[r.range(0, 10)];
    ASSERT_EQ(counts.size(), 10u);
    for (const auto& [v, n] : counts) {
        // The expected count is 10000 per value and the limits are 9000 and 11000. The standard
        // deviation is about 95, so an even generator stays far inside them.
        EXPECT_GT(n, draws / 10 * 9 / 10) << v;
        EXPECT_LT(n, draws / 10 * 11 / 10) << v;
    }
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random r(5);
    for (int i = 0; i < 5000; ++i) {
        const float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float w = r.range(-2.5f, 4.0f);
        ASSERT_GE(w, -2.5f);
        ASSERT_LE(w, 4.0f);
        const float rev = r.range(3.0f, 1.0f);
        ASSERT_GE(rev, 1.0f);
        ASSERT_LE(rev, 3.0f);
    }
    EXPECT_EQ(r.range(2.0f, 2.0f), 2.0f);

    // The second draw from {1, 2, 3, 4} is 0, so the low end comes out exactly.
    r.setState({1, 2, 3, 4});
    // Uses up the first draw, 11520, so that range gets the zero.
    r.nextU64();
    EXPECT_EQ(r.range(-2.5f, 4.0f), -2.5f);
}

TEST(Random, BelowIsInBounds) {
    Random r(11);
    // A bound of 0 has no valid result below it; the call must return 0 and not divide by zero.
    EXPECT_EQ(r.below(0), 0u);
    EXPECT_EQ(r.below(1), 0u);
    for (int i = 0; i < 1000; ++i) ASSERT_LT(r.below(7), 7u);
}
