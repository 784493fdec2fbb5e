/*
 * Checks the tween functions that animate transforms, images and plain floats over time. A call
 * such as tw::move() returns a handle for setting ease, delay, loops and callbacks, and later
 * frames advance the tween until it completes or is killed. Tests step the clock with frames() or
 * seconds() and compare values at chosen moments. Tweens are bound to a target object, so
 * destroying it ends them, and sequences chain several tweens on one timeline.
 */
#include "engine/Image.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"

#include "WorldTest.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Transform;
using engine::Vec3;
using world_test::WorldTest;
namespace tw = engine::tween;

class TweenTest : public WorldTest {
protected:
    Transform* object(const std::string& name = "obj") { return eng().createObject(name)->transform(); }
    // Frames at 1/60 s; n × 1/60 seconds.
    void seconds(double s) { frames(int(s * 60 + 0.5)); }
};

TEST_F(TweenTest, MoveEndsExactlyAtTarget) {
    Transform* t = object();
    t->setPosition({0.1f, 0.2f, 0.3f});
    bool done = false;
    auto tween = tw::move(t, {3.7f, -1.3f, 2}, 0.5f);
    tween->onComplete([&] { done = true; });
    seconds(0.25);
    const Vec3 mid = t->position();
    EXPECT_GT(mid.x, 0.1f);
    EXPECT_LT(mid.x, 3.7f);
    EXPECT_FALSE(done);
    EXPECT_TRUE(tween->isActive());
    // 0.55 s in total passes the end at 0.5 s. The comparison is exact, so the last update has to
    // write the target itself and not an interpolated value near it.
    seconds(0.3);
    EXPECT_EQ(t->position(), (Vec3{3.7f, -1.3f, 2}));
    EXPECT_TRUE(done);
    EXPECT_FALSE(tween->isActive());
}

TEST_F(TweenTest, LocalAxisMoveTouchesOnlyItsAxisAndSnaps) {
    Transform* parent = object("parent");
    // An offset parent makes local and world positions differ, so a tween writing world
    // coordinates would be noticed.
    parent->setPosition({10, 10, 0});
    Transform* t = eng().createObject("card", parent)->transform();
    t->setLocalPosition({1, 2, 3});
    // The final true turns on snapping to whole numbers. Flash with an odd count of 3 still ends
    // on the target 35.
    tw::localMoveY(t, 35, 0.2f, true)->setEase(Ease::Flash, 3, 0.5f);
    // Six frames are half of the 0.2 s, so snapping is checked while the value is still moving.
    for (int i = 0; i < 6; ++i) {
        frames(1);
        const Vec3 p = t->localPosition();
        EXPECT_FLOAT_EQ(p.y, std::round(p.y));
        EXPECT_FLOAT_EQ(p.x, 1);
        EXPECT_FLOAT_EQ(p.z, 3);
    }
    seconds(0.2);
    EXPECT_EQ(t->localPosition(), (Vec3{1, 35, 3}));
}

TEST_F(TweenTest, PunchScaleReturnsToItsStartScale) {
    Transform* t = object();
    t->setLocalScale({1.6f, 1.6f, 1});
    tw::punchScale(t, {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
    float maxX = 1.6f, minX = 1.6f;
    // 17 frames are 0.283 s, just short of the end at 0.3 s; the two further frames below pass it.
    for (int i = 0; i < 17; ++i) {
        frames(1);
        maxX = std::max(maxX, t->localScale().x);
        minX = std::min(minX, t->localScale().x);
    }
    EXPECT_GT(maxX, 1.6f);
    EXPECT_LT(minX, 1.6f);  // swings back past the start with elasticity 1
    // The swing may not exceed the start by more than the punch of 0.1.
    EXPECT_LE(maxX, 1.6f + 0.1f + 1e-5f);
    frames(2);
    EXPECT_EQ(t->localScale(), (Vec3{1.6f, 1.6f, 1}));
}

TEST_F(TweenTest, RepeatedPunchesNeverLeaveItLarger) {
    Transform* t = object();
    const Vec3 start{0.35f, 0.35f, 0.35f};
    t->setLocalScale(start);
    for (int press = 0; press < 3; ++press) {
        // Resets the scale while earlier punches are still running, since each lasts 18 frames and
        // the next comes after 5. A punch that took the swollen scale as its start would otherwise
        // settle there.
        t->setLocalScale(start);
        tw::punchScale(t, start * 0.1f, 0.3f, 10, 1);
        frames(5);
    }
    seconds(0.5);
    EXPECT_EQ(t->localScale(), start);
}

TEST_F(TweenTest, RelativeMoveAndScaleAddToTheStart) {
    Transform* t = object();
    t->setLocalPosition({1, 312, 2});
    t->setLocalScale({0.05f, 0.03f, 1});
    // A relative end value is added to the start: 0.05 + 1.5 = 1.55 in x, and 1 + 1 = 2 in z.
    tw::scale(t, {1.5f, 1.5f, 1}, 0.2f)->setRelative();
    tw::localMove(t, {0, 112, 2}, 1)->setRelative();
    seconds(1.1);
    EXPECT_NEAR(t->localScale().x, 1.55f, 1e-5f);
    EXPECT_NEAR(t->localScale().y, 1.53f, 1e-5f);
    EXPECT_NEAR(t->localScale().z, 2, 1e-5f);
    EXPECT_EQ(t->localPosition(), (Vec3{1, 424, 4}));
}

TEST_F(TweenTest, FromSetsTheStartAtOnce) {
    Transform* t = object();
    t->setPosition({5, 5, 0});
    // from() swaps the roles: the given value becomes the start and is applied at once, and the
    // old position becomes the end.
    tw::move(t, {0, 0, 0}, 0.5f)->from();
    EXPECT_EQ(t->position(), (Vec3{0, 0, 0}));
    seconds(0.6);
    EXPECT_EQ(t->position(), (Vec3{5, 5, 0}));
}

TEST_F(TweenTest, SequenceWithJoinAndInterval) {
    // A floating label: up 50 while fading in, a pause, up 50 more while fading out.
    Transform* t = object("label");
    auto* img = t->gameObject()->addComponent<engine::Image>();
    img->setColor({1, 1, 1, 0});
    const float y0 = 100;
    t->setPosition({0, y0, 0});
    bool called = false, done = false;
    auto seq = tw::sequence(eng());
    // Timeline: y goes from 100 to 150 in 0 to 0.3 s, rests until 0.4 s, then reaches 200 at 0.9
    // s. join() starts its tween together with the one appended last, so the fades do not add to
    // the duration.
    seq->append(tw::moveY(t, y0 + 50, 0.3f));
    seq->join(tw::fade(img, 1, 0.3f));
    seq->appendInterval(0.1f);
    seq->appendCallback([&] { called = true; });
    seq->append(tw::moveY(t, y0 + 100, 0.5f));
    seq->join(tw::fade(img, 0, 0.5f));
    seq->onComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(seq->duration(), 0.9f);

    seconds(0.3);
    EXPECT_FLOAT_EQ(img->color().a, 1);
    EXPECT_FLOAT_EQ(t->position().y, y0 + 50);
    EXPECT_FALSE(called);
    seconds(0.1);
    // The callback sits after the interval, at 0.4 s, and takes no time itself.
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(img->color().a, 1);
    frames(3);
    EXPECT_LT(img->color().a, 1);
    // The second move continues from 150. Had it taken its start when the sequence was built, it
    // would begin again at 100.
    EXPECT_GT(t->position().y, y0 + 50);
    EXPECT_FALSE(done);
    seconds(0.5);
    EXPECT_FLOAT_EQ(img->color().a, 0);
    EXPECT_FLOAT_EQ(t->position().y, y0 + 100);
    EXPECT_TRUE(done);
    EXPECT_FALSE(seq->isActive());
}

TEST_F(TweenTest, KilledWithItsTargetWithoutCallbacks) {
    Transform* t = object();
    Transform* other = object("other");
    int calls = 0;
    auto a = tw::move(t, {10, 0, 0}, 1);
    // Both callbacks raise the same counter, so 0 proves that neither runs when the target is
    // destroyed.
    a->onComplete([&] { ++calls; }).onKill([&] { ++calls; });
    auto seq = tw::sequence(eng());
    seq->append(tw::move(t, {0, 10, 0}, 0.2f));
    seq->append(tw::move(other, {0, 10, 0}, 0.2f));
    frames(2);
    // Takes away the target of the sequence's first step while it is running; the second step
    // belongs to another object and must still play.
    eng().destroy(t->gameObject());
    frames(1);
    frames(1);
    EXPECT_FALSE(a->isActive());
    EXPECT_EQ(calls, 0);
    // With the four frames before it this makes 0.47 s, beyond the sequence's 0.4 s.
    seconds(0.4);
    EXPECT_FALSE(seq->isActive());
    EXPECT_EQ(other->position(), (Vec3{0, 10, 0}));
}

TEST_F(TweenTest, FrozenAtTimeScaleZeroUnlessUnscaled) {
    Transform* scaled = object("scaled");
    Transform* real = object("real");
    tw::moveX(scaled, 6, 0.5f);
    // setUpdate(true) makes the tween run on unscaled time, so it finishes although the time scale
    // is 0.
    tw::moveX(real, 6, 0.5f)->setUpdate(true);
    eng().time().setTimeScale(0);
    seconds(1);
    EXPECT_FLOAT_EQ(scaled->position().x, 0);
    EXPECT_FLOAT_EQ(real->position().x, 6);
    eng().time().setTimeScale(2);
    // At time scale 2 these 0.25 s count as the full 0.5 s of the tween that was frozen.
    seconds(0.25);
    EXPECT_FLOAT_EQ(scaled->position().x, 6);
}

TEST_F(TweenTest, DelayLoopsAndYoyo) {
    Transform* t = object();
    int completes = 0;
    // The delay applies once, before the first run, so the end is at 0.5 + 2 × 0.2 = 0.9 s.
    tw::moveX(t, 1, 0.2f)->setDelay(0.5f).setLoops(2, LoopType::Yoyo).setEase(Ease::Linear).onComplete([&] { ++completes; });
    seconds(0.45);
    EXPECT_FLOAT_EQ(t->position().x, 0);
    seconds(0.15);  // 0.1 into the first run
    EXPECT_NEAR(t->position().x, 0.5f, 1e-3f);
    seconds(0.2);  // halfway back
    EXPECT_NEAR(t->position().x, 0.5f, 1e-3f);
    EXPECT_EQ(completes, 0);
    // 0.95 s in total. The yoyo's second run ends at the start value, and completion is reported
    // once for both loops.
    seconds(0.15);
    EXPECT_FLOAT_EQ(t->position().x, 0);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, InfiniteLoopsUntilKilled) {
    Transform* t = object();
    auto tween = tw::localRotate(t, 360, 0.5f);
    tween->setLoops(-1).setEase(Ease::Linear);
    // 2.25 s are four and a half turns of 0.5 s, which leaves the object at 180 degrees.
    seconds(2.25);
    EXPECT_TRUE(tween->isActive());
    EXPECT_NEAR(t->localRotationZ(), 180, 0.5f);
    // Returns how many tweens it ended; the rotation then stays where it was.
    EXPECT_EQ(tw::killTweensOf(t), 1);
    EXPECT_FALSE(tween->isActive());
    const float r = t->localRotationZ();
    frames(5);
    EXPECT_FLOAT_EQ(t->localRotationZ(), r);
}

TEST_F(TweenTest, KillCompleteAndKillTweensOf) {
    struct Case {
        const char* what;
        int action;  // 0 kill(), 1 kill(true), 2 complete(), 3 killTweensOf(complete=true)
        float expectedX;
        int expectedCompletes;
    };
    // In all rows onKill runs once, while onComplete runs only where completion was requested.
    const Case cases[] = {
        {"kill stays put", 0, 0, 0},
        {"kill with complete jumps to the end", 1, 4, 1},
        {"complete jumps to the end", 2, 4, 1},
        {"killTweensOf with complete", 3, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Transform* t = object();
        int completes = 0, kills = 0;
        auto tween = tw::moveX(t, 4, 1);
        tween->onComplete([&] { ++completes; }).onKill([&] { ++kills; });
        // No frame has passed yet, so completing must also work on a tween that has never been
        // advanced.
        switch (c.action) {
            case 0: tween->kill(); break;
            case 1: tween->kill(true); break;
            case 2: tween->complete(); break;
            default: tw::killTweensOf(t, true); break;
        }
        EXPECT_FLOAT_EQ(t->position().x, c.expectedX);
        EXPECT_EQ(completes, c.expectedCompletes);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(tween->isActive());
        // Later frames must neither move the object nor report completion again.
        frames(2);
        EXPECT_FLOAT_EQ(t->position().x, c.expectedX);
        EXPECT_EQ(completes, c.expectedCompletes);
    }
}

TEST_F(TweenTest, FloatTweenTiedToObject) {
    Transform* t = object();
    float value = 2;
    // Works on any value through a getter and a setter: here it goes from the current 2 to 10.
    auto tween = tw::to(eng(), [&] { return value; }, [&](float v) { value = v; }, 10, 0.5f);
    tween->setTarget(t->gameObject());
    seconds(0.6);
    EXPECT_FLOAT_EQ(value, 10);
    float other = 0;
    auto tied = tw::to(eng(), [&] { return other; }, [&](float v) { other = v; }, 1, 1);
    // A float tween has no object of its own; setTarget() ties its life to one, so the destroy
    // below ends it long before its full second.
    tied->setTarget(t->gameObject());
    eng().destroy(t->gameObject());
    frames(3);
    EXPECT_FALSE(tied->isActive());
}

TEST_F(TweenTest, TweensMadeInCallbacksStartNextPass) {
    Transform* t = object();
    std::shared_ptr<engine::Tween> second;
    // Creates a tween while the tweens are being updated. It must not be advanced in that same
    // pass, which the elapsed time of 0 shows.
    tw::moveX(t, 1, 0.1f)->onComplete([&] { second = tw::moveX(t, 2, 0.1f); });
    seconds(0.1);
    ASSERT_TRUE(second);
    EXPECT_FLOAT_EQ(t->position().x, 1);
    EXPECT_DOUBLE_EQ(second->elapsed(), 0);
    seconds(0.15);
    EXPECT_FLOAT_EQ(t->position().x, 2);
    // The manager has let go of both tweens, although second still holds a handle to one of them.
    EXPECT_EQ(eng().service<engine::TweenManager>().activeCount(), 0u);
}

}  // namespace
