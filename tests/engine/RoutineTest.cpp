// Delayed steps: every wait kind, stopping, time scale 0, nesting.
#include <cctype>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Routine;
namespace wait = engine::wait;

// Has no hooks of its own, so what happens to its routines in a test comes from the engine's
// stepping and from the calls the test makes.
class Host : public engine::Behaviour {};

// gtest builds a new fixture for each test, so every test starts with its own host and no routines
// left over from an earlier one.
class RoutineTest : public TestEngine {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the next line already needs engine().
        TestEngine::SetUp();
        host = engine().createObject("host")->addComponent<Host>();
    }
    // Number of the frame last run. A new engine stands at 0, so the first stepFrames(1) makes it
    // 1.
    long long frame() { return engine().time().frameCount(); }
    Host* host = nullptr;
};

// Marks `at` with the frame in which the wait ended.
Routine waitThenMark(engine::Engine& e, wait::Awaiter w, long long* at) {
    // `w` was taken by value and therefore lives in the coroutine's own frame, where it lasts
    // across the suspension. `at` is a bare pointer to a local of the test, so that local must
    // outlive the stepping.
    co_await std::move(w);
    *at = e.time().frameCount();
}

TEST_F(RoutineTest, BodyRunsAtOnceUpToItsFirstWait) {
    std::vector<int> steps;
    // Takes its state as a parameter instead of a capture: parameters are copied into the
    // coroutine frame, while captures stay in the lambda object and die with it.
    auto body = [](std::vector<int>* s) -> Routine {
        s->push_back(1);
        co_await wait::nextFrame();
        s->push_back(2);
    };
    host->startRoutine(body(&steps));
    // No frame has run yet, so the 1 was pushed inside startRoutine itself.
    EXPECT_EQ(steps, std::vector<int>{1});
    stepFrames(1);
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}

struct WaitCase {
    const char* name;
    // Any negative value selects wait::nextFrame(), which leaves 0.0 free to test a real wait of
    // zero seconds.
    double scaledSeconds;  // < 0: next frame
    int framesAfter;       // frames after the start frame when it ends (1/60 s frames)
};

class ScaledWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

// Steps one frame first, so the start frame is not 0 and a result that ignored the start frame
// would fail.
TEST_P(ScaledWaitTest, EndsInTheExpectedFrame) {
    const WaitCase& c = GetParam();
    stepFrames(1);
    const long long startFrame = frame();
    // Frame counts are never negative, so -1 stands for "has not ended" here and in the tests
    // below.
    long long at = -1;
    host->startRoutine(waitThenMark(engine(), c.scaledSeconds < 0 ? wait::nextFrame() : wait::seconds(c.scaledSeconds), &at));
    // Two frames more than expected, so a wait that ends late leaves its real frame number in the
    // failure message and not just -1. The mark is written once, so extra frames cannot change it.
    stepFrames(c.framesAfter + 2);
    EXPECT_EQ(at - startFrame, c.framesAfter) << c.name;
}

// A wait ends in the first frame where enough time has passed: 0.02 s is longer than one frame
// (0.0167 s), so it takes two. Even zero seconds costs one frame. 0.4 s and 1 s are exact
// multiples (24 and 60 frames), where a small rounding error in the summed time would show as one
// frame too many.
INSTANTIATE_TEST_SUITE_P(Waits, ScaledWaitTest,
                         ::testing::Values(WaitCase{"zero", 0.0, 1}, WaitCase{"next frame", -1, 1},
                                           WaitCase{"one frame", 1.0 / 60.0, 1}, WaitCase{"a bit more", 0.02, 2},
                                           WaitCase{"0.4 s", 0.4, 24}, WaitCase{"1 s", 1.0, 60}),
                         [](const ::testing::TestParamInfo<WaitCase>& tp) {
                             // gtest takes only letters, digits and underscores in test names, so
                             // "0.4 s" becomes "0_4_s". Names must still differ after this
                             // replacement.
                             std::string n = tp.param.name;
                             // The cast below matters because std::isalnum is undefined for
                             // negative values, which a plain char can hold.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(RoutineTest, ScaledWaitFollowsTheTimeScale) {
    long long at = -1;
    // At scale 2 each 1/60 s frame advances scaled time by 2/60 s, so one second is used up after
    // 30 frames. The 40 frames stepped leave a margin.
    engine().time().setTimeScale(2);
    host->startRoutine(waitThenMark(engine(), wait::seconds(1.0), &at));
    const long long start = frame();
    stepFrames(40);
    EXPECT_EQ(at - start, 30);
}

TEST_F(RoutineTest, FrozenAtTimeScaleZeroWhileRealTimeWaitsRun) {
    long long scaledAt = -1, realAt = -1;
    host->startRoutine(waitThenMark(engine(), wait::seconds(0.5), &scaledAt));
    host->startRoutine(waitThenMark(engine(), wait::realSeconds(0.5), &realAt));
    // Set after both waits have begun, so this covers a scale change in the middle of a wait and
    // not just at its start.
    engine().time().setTimeScale(0);
    const long long start = frame();
    // 300 frames are 5 s of real time, ten times the length of either wait. The real one ends
    // after 0.5 * 60 = 30 frames.
    stepFrames(300);
    EXPECT_EQ(scaledAt, -1);
    EXPECT_EQ(realAt - start, 30);
    engine().time().setTimeScale(1);
    const long long resumed = frame();
    stepFrames(31);
    // No scaled time passed while frozen, so the full 0.5 s is still ahead: 30 frames counted from
    // the moment the scale is 1 again.
    EXPECT_EQ(scaledAt - resumed, 30);
}

TEST_F(RoutineTest, UntilChecksEachFrame) {
    bool flag = false;
    long long at = -1;
    // The condition captures `flag` by reference, so the change made further down is seen by the
    // next check. Setting the flag alone does not resume the routine; that takes a frame.
    host->startRoutine(waitThenMark(engine(), wait::until([&] { return flag; }), &at));
    stepFrames(5);
    EXPECT_EQ(at, -1);
    flag = true;
    stepFrames(1);
    EXPECT_EQ(at, frame());
}

TEST_F(RoutineTest, ForDoneWaitsForAnOperation) {
    // A done() method is all this type offers, so that is all forDone can ask of an operation.
    struct Op {
        bool finished = false;
        bool done() const { return finished; }
    };
    // Shared between the test and the wait, which lets the test finish the operation while the
    // routine is suspended on it.
    auto op = std::make_shared<Op>();
    long long at = -1;
    host->startRoutine(waitThenMark(engine(), wait::forDone(op), &at));
    stepFrames(3);
    EXPECT_EQ(at, -1);
    op->finished = true;
    stepFrames(1);
    EXPECT_EQ(at, frame());
}

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterRenderInTheSameFrame) {
    std::vector<std::string> order;
    // The two hooks mark fixed points in the frame, so the order vector shows that the routine
    // resumes between them: after Render and before this EndFrame hook.
    engine().addHook(engine::Phase::Render, 0, [&] { order.push_back("render"); });
    engine().addHook(engine::Phase::EndFrame, 0, [&] { order.push_back("endHook"); });
    auto body = [](std::vector<std::string>* o) -> Routine {
        o->push_back("before");
        co_await wait::endOfFrame();
        o->push_back("after");
    };
    struct Starter : engine::Behaviour {
        std::function<void()> fn;
        void update() override {
            // std::exchange empties `fn` before the call, so the routine is started once although
            // update() comes again in later frames.
            if (fn) std::exchange(fn, nullptr)();
        }
    };
    auto* st = engine().createObject("starter")->addComponent<Starter>();
    // Started from update() so that the wait begins inside a running frame, with that frame's
    // render still to come.
    st->fn = [&] { st->startRoutine(body(&order)); };
    stepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"before", "render", "after", "endHook"}));
}

TEST_F(RoutineTest, StopByNameStopsOnlyThatName) {
    int a = 0, b = 0;
    // Counts before it waits, so the start itself already adds 1.
    auto counter = [](int* n) -> Routine {
        for (;;) {
            ++*n;
            co_await wait::nextFrame();
        }
    };
    host->startRoutine("a", counter(&a));
    host->startRoutine("b", counter(&b));
    stepFrames(2);
    host->stopRoutine("a");
    stepFrames(3);
    // a: 1 at the start plus 2 frames makes 3, then it is stopped. b: 1 + 2 + 3 = 6, untouched by
    // the stop.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 6);
}

TEST_F(RoutineTest, StopByHandleAndRunning) {
    long long at = -1;
    auto h = host->startRoutine(waitThenMark(engine(), wait::seconds(0.1), &at));
    EXPECT_TRUE(h.running());
    host->stopRoutine(h);
    // The handle reports the stop at once, without a frame in between. It can still be asked after
    // its routine has ended.
    EXPECT_FALSE(h.running());
    // The wait would have ended after 6 frames, so 20 frames are enough to show that it was
    // dropped.
    stepFrames(20);
    EXPECT_EQ(at, -1);
}

TEST_F(RoutineTest, StopsWhenTheObjectIsDeactivatedAndIsNotRestarted) {
    long long at = -1;
    host->startRoutine(waitThenMark(engine(), wait::seconds(0.1), &at));
    stepFrames(1);
    host->gameObject()->setActive(false);
    // Checked before any further frame: deactivation removes the routines immediately and does not
    // leave them to the next step.
    EXPECT_EQ(engine().routines().count(), 0u);
    host->gameObject()->setActive(true);
    stepFrames(20);
    EXPECT_EQ(at, -1);
}

// Unlike deactivating the object, disabling the behaviour leaves a suspended routine running: the
// 6-frame wait ends within the 10 frames.
TEST_F(RoutineTest, DisablingTheBehaviourKeepsItsRoutines) {
    long long at = -1;
    host->startRoutine(waitThenMark(engine(), wait::seconds(0.1), &at));
    host->setEnabled(false);
    stepFrames(10);
    EXPECT_NE(at, -1);
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
    host->gameObject()->setActive(false);
    long long at = -1;
    // Starting on an inactive object does not throw. The caller gets a handle that is not running.
    auto h = host->startRoutine(waitThenMark(engine(), wait::nextFrame(), &at));
    EXPECT_FALSE(h.running());
    stepFrames(2);
    EXPECT_EQ(at, -1);
}

TEST_F(RoutineTest, StopsWhenTheObjectIsDestroyedAtTheEndOfTheFrame) {
    int ticks = 0;
    // Waits before it counts, so the start adds nothing and `ticks` equals the number of frames in
    // which it was stepped.
    auto counter = [](int* n) -> Routine {
        for (;;) {
            co_await wait::nextFrame();
            ++*n;
        }
    };
    host->startRoutine(counter(&ticks));
    stepFrames(2);
    // Destruction takes effect at the end of the next frame. Frames 1 and 2 give 2 ticks, the
    // destroy frame gives the third, and then the routine goes with its object.
    engine().destroy(host->gameObject());
    stepFrames(1);  // still runs in the destroy frame
    EXPECT_EQ(ticks, 3);
    stepFrames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(engine().routines().count(), 0u);
}

TEST_F(RoutineTest, RoutineStartedDuringSteppingIsFirstSteppedNextFrame) {
    std::vector<long long> marks;
    auto inner = [](engine::Engine* e, std::vector<long long>* m) -> Routine {
        m->push_back(e->time().frameCount());  // runs at once when started
        co_await wait::nextFrame();
        m->push_back(e->time().frameCount());
    };
    // This lambda captures by reference, which works because the lambda and what it captures are
    // locals of the test and outlive the stepping.
    auto outer = [&](Host* h) -> Routine {
        co_await wait::nextFrame();
        h->startRoutine(inner(&engine(), &marks));
    };
    host->startRoutine(outer(host));
    stepFrames(3);
    ASSERT_EQ(marks.size(), 2u);
    // The outer routine resumes in frame 1 and starts the inner one, which marks 1 at once. If the
    // same pass also stepped the new routine, its second mark would be 1 as well instead of 2.
    EXPECT_EQ(marks[0], 1);
    EXPECT_EQ(marks[1], 2);
}

TEST_F(RoutineTest, NestedRoutineResumesItsParentAsSoonAsItEnds) {
    std::vector<std::string> log;
    auto child = [](engine::Engine* e, std::vector<std::string>* l) -> Routine {
        l->push_back("child start " + std::to_string(e->time().frameCount()));
        co_await wait::seconds(0.1);
        l->push_back("child end " + std::to_string(e->time().frameCount()));
    };
    // Ends without ever suspending, so awaiting it must not cost the parent a frame: "after quick"
    // is still frame 0.
    auto quick = [](std::vector<std::string>* l) -> Routine {
        l->push_back("quick");
        co_return;
    };
    auto parent = [&](engine::Engine* e) -> Routine {
        co_await quick(&log);
        log.push_back("after quick " + std::to_string(e->time().frameCount()));
        // The child's 0.1 s take 6 frames. The parent goes on in that same frame 6, not one frame
        // later.
        co_await child(e, &log);
        log.push_back("parent " + std::to_string(e->time().frameCount()));
    };
    host->startRoutine(parent(&engine()));
    stepFrames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"quick", "after quick 0", "child start 0", "child end 6", "parent 6"}));
}

TEST_F(RoutineTest, StoppingTheParentStopsTheChild) {
    int childTicks = 0;
    auto child = [](int* n) -> Routine {
        for (;;) {
            co_await wait::nextFrame();
            ++*n;
        }
    };
    // The parent is suspended on the child and never reaches its own end, so the child can be
    // stopped only through it.
    auto parent = [&]() -> Routine { co_await child(&childTicks); };
    host->startRoutine("p", parent());
    stepFrames(2);
    host->stopRoutine("p");
    stepFrames(3);
    EXPECT_EQ(childTicks, 2);
    // Both levels are gone: no orphaned child stays behind in the engine's list.
    EXPECT_EQ(engine().routines().count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    int n = 0;
    auto self = [&](Host* h) -> Routine {
        ++n;
        co_await wait::nextFrame();
        ++n;
        // Called from inside the running body, so the coroutine frame must stay alive until this
        // step has returned to the engine. The wait below is then never resumed, which leaves n at
        // 2.
        h->stopAllRoutines();
        co_await wait::nextFrame();
        ++n;
    };
    host->startRoutine(self(host));
    stepFrames(4);
    EXPECT_EQ(n, 2);
}

TEST_F(RoutineTest, ExceptionInARoutinePropagatesOutOfTheFrame) {
    auto bad = []() -> Routine {
        co_await wait::nextFrame();
        throw std::runtime_error("boom");
    };
    host->startRoutine(bad());
    // The engine does not swallow the exception: it comes out of the frame in which the routine
    // resumed.
    EXPECT_THROW(stepFrames(1), std::runtime_error);
    // The failed routine is removed although the frame was cut short. The step after it shows that
    // the engine can run another frame and that the error is not thrown again.
    EXPECT_EQ(engine().routines().count(), 0u);
    stepFrames(1);
}

}  // namespace
