/*
 * Checks evaluateEase() as a plain function from progress to eased value, without an engine or any
 * frames. The tests cover the end points of the listed curves, known values in between, the
 * overshoot of the back curves and progress outside 0 to 1. Amplitude and period shape the flash
 * curves, while the back curves read the amplitude as their overshoot.
 */
#include "engine/Ease.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;
using engine::evaluateEase;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    const Ease all[] = {Ease::Linear,  Ease::InSine,   Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,
                        Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::OutQuart,   Ease::InBack,
                        Ease::OutBack, Ease::OutBounce, Ease::Flash,    Ease::InFlash,    Ease::OutFlash,
                        Ease::InOutFlash};
    for (Ease e : all) {
        // Names the curve by number when an expectation in the loop fails.
        SCOPED_TRACE(int(e));
        // Flash curves with an odd count (3) end on the target.
        const float amp = e >= Ease::Flash ? 3.0f : engine::kDefaultOvershoot;
        EXPECT_NEAR(evaluateEase(e, 0, amp, 0.5f), 0, 1e-6f);
        EXPECT_NEAR(evaluateEase(e, 1, amp, 0.5f), 1, 1e-6f);
    }
}

TEST(Ease, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t, amplitude, period, expected;
    };
    // Expected values follow from the formulas: OutCubic at 0.5 is 1 - 0.5³ = 0.875, and InOutQuad
    // at 0.25 is 2 × 0.25² = 0.125. OutBounce first touches 1 at 1/2.75, where its first arc ends.
    // Flash with amplitude 3 splits progress into thirds, so 0.5 is the middle of the way back.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0, 0, 0.25f},
        {Ease::InQuad, 0.5f, 0, 0, 0.25f},
        {Ease::OutQuad, 0.5f, 0, 0, 0.75f},
        {Ease::InOutQuad, 0.25f, 0, 0, 0.125f},
        {Ease::OutCubic, 0.5f, 0, 0, 0.875f},
        {Ease::InOutSine, 0.5f, 0, 0, 0.5f},
        {Ease::OutBounce, 1 / 2.75f, 0, 0, 1},
        // Three flashes: to the end, back to the start, to the end.
        {Ease::Flash, 1 / 3.0f, 3, 0, 1},
        {Ease::Flash, 2 / 3.0f, 3, 0, 0},
        {Ease::Flash, 0.5f, 3, 0, 0.5f},
        // Period 0.5 halves how far the last dip of three goes back.
        {Ease::Flash, 2 / 3.0f, 3, 1, 0.5f},
        {Ease::Flash, 2 / 3.0f, 3, 0.5f, 0.25f},
        // An even count ends back at the start.
        {Ease::Flash, 1, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.ease) << " at " << c.t);
        EXPECT_NEAR(evaluateEase(c.ease, c.t, c.amplitude, c.period), c.expected, 1e-4f);
    }
}

TEST(Ease, BackCurvesOvershoot) {
    float lowest = 1, highest = 0;
    // Leaves out the end points, where the curves are exactly 0 and 1, and looks for values
    // outside that range in between.
    for (int i = 1; i < 100; ++i) {
        lowest = std::min(lowest, evaluateEase(Ease::InBack, float(i) / 100));
        highest = std::max(highest, evaluateEase(Ease::OutBack, float(i) / 100));
    }
    EXPECT_LT(lowest, 0);
    EXPECT_GT(highest, 1);
}

TEST(Ease, OutOfRangeProgressIsClamped) {
    EXPECT_FLOAT_EQ(evaluateEase(Ease::OutBack, 1.5f), 1);
    // Without the clamp, squaring -0.5 would give 0.25.
    EXPECT_FLOAT_EQ(evaluateEase(Ease::InQuad, -0.5f), 0);
}

}  // namespace
