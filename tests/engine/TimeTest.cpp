// Clocks, time scale and fixed steps.
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestEngine.h"

namespace {

struct FixedCounter : engine::Behaviour {
    int fixed = 0;
    int updates = 0;
    // deltaTime() as read inside fixedUpdate(), where it must be the fixed step and not the
    // frame's length.
    float fixedDt = 0;
    void fixedUpdate() override {
        ++fixed;
        fixedDt = engine().time().deltaTime();
    }
    void update() override { ++updates; }
};

struct ScaleCase {
    float scale;
    // Fixed steps are 0.02 s of scaled time, so this is scale / 0.02: 50 at scale 1, 75 at 1.5.
    int fixedPerSecond;  // of real time
};

class FixedStepTest : public TestEngine, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(FixedStepTest, CountPerRealSecond) {
    const ScaleCase c = GetParam();
    auto* counter = engine().createObject("c")->addComponent<FixedCounter>();
    // Lets the component start at normal scale. Fixed steps from this frame are cleared below, but
    // its update is not, hence 601 updates and not 600.
    stepFrames(1);  // start
    counter->fixed = 0;
    engine().time().setTimeScale(c.scale);
    stepFrames(600);  // 10 s of real time
    // One step of tolerance, because the time left over from the first frame can move a step
    // across either end of the span.
    EXPECT_NEAR(counter->fixed, c.fixedPerSecond * 10, 1) << "scale " << c.scale;
    EXPECT_EQ(counter->updates, 601);
    // At scale 0 no fixed step is expected, so there is no step length to check.
    if (c.fixedPerSecond > 0) {
        EXPECT_FLOAT_EQ(counter->fixedDt, 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, FixedStepTest,
                         ::testing::Values(ScaleCase{1.0f, 50}, ScaleCase{2.0f, 100}, ScaleCase{0.5f, 25},
                                           ScaleCase{1.5f, 75}, ScaleCase{0.0f, 0}),
                         CaseName{});

class TimeTest : public TestEngine {};

TEST_F(TimeTest, ScaledAndRealClocks) {
    auto& t = engine().time();
    stepFrames(60);
    EXPECT_EQ(t.frameCount(), 60);
    EXPECT_NEAR(t.timeExact(), 1.0, 1e-9);
    EXPECT_NEAR(t.realtimeExact(), 1.0, 1e-9);
    t.setTimeScale(0);
    // Half a second that counts for the real clock alone: 1.0 stays 1.0, while real time goes on
    // to 1.5.
    stepFrames(30);
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_NEAR(t.timeExact(), 1.0, 1e-9);
    EXPECT_NEAR(t.realtimeExact(), 1.5, 1e-9);
    t.setTimeScale(1.5f);
    stepFrames(1);
    EXPECT_FLOAT_EQ(t.deltaTime(), 1.5f / 60.0f);
    // A negative scale is clamped to 0 and does not run time backwards.
    t.setTimeScale(-2);
    EXPECT_FLOAT_EQ(t.timeScale(), 0.0f);
}

TEST_F(TimeTest, LongRunDoesNotDrift) {
    // 36000 frames, enough for a tiny error per frame to add up past the tolerance if the clock
    // were summed in single precision.
    stepFrames(60 * 600);  // ten minutes
    EXPECT_NEAR(engine().time().timeExact(), 600.0, 1e-6);
}

TEST_F(TimeTest, StepSecondsRefusesAPausedGame) {
    engine().time().setTimeScale(0);
    // At scale 0 no number of frames adds up to a scaled second, so the helper throws instead of
    // stepping forever.
    EXPECT_THROW(stepSeconds(1), std::logic_error);
}

}  // namespace
