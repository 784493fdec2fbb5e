// One-shot visuals: floating numbers, aim marks, clips played once, timed
// removals, the laser, the pressed-control punch and the reusable spark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "combat/EffClick.h"
#include "combat/Eff_bj_1.h"
#include "combat/HideAfterTime.h"
#include "combat/ShiDrop.h"
#include "combat/UseOnceEff.h"
#include "combat/UseOnceNew.h"
#include "combat/laserGuai.h"
#include "combat/zhunxing.h"
#include "combat/zhunxing2.h"
#include "combat/ziOut.h"
#include "engine/Text.h"
#include "tests/combat_effects/EffectsFixture.h"

namespace {

using VisualsTest = EffectsTest;

// Samples the number's life at rising times, at about 0.32 s (opaque, risen 50), 0.40 s (still
// opaque), 0.50 s (fading), 0.95 s (transparent, risen 100) and 1.55 s (gone). The steps add up,
// so changing one of them shifts all the later samples.
TEST_F(VisualsTest, FloatingNumberFadesInRisesFadesOutAndGoes) {
    engine::GameObject* go = engine().createObject("num");
    go->transform()->setLocalPosition({0, 100, 0});
    auto* label = go->addComponent<engine::Text>();
    go->addComponent<ziOut>();
    engine::Ref<engine::GameObject> ref = go;
    stepFrames(1);
    EXPECT_LT(label->color().a, 0.2f) << "transparent at its first frame";
    stepSeconds(0.3);
    EXPECT_NEAR(label->color().a, 1, 0.05f);
    EXPECT_NEAR(go->transform()->localPosition().y, 150, 2);
    stepSeconds(0.08);
    EXPECT_NEAR(label->color().a, 1, 0.05f) << "holds during the pause";
    stepSeconds(0.1);
    EXPECT_LT(label->color().a, 0.95f) << "fading after 0.4 s";
    stepSeconds(0.45);
    EXPECT_NEAR(label->color().a, 0, 0.05f);
    EXPECT_NEAR(go->transform()->localPosition().y, 200, 2);
    ASSERT_TRUE(ref.get());
    stepSeconds(0.6);
    EXPECT_EQ(ref.get(), nullptr) << "gone at 1.5 s";
}

TEST_F(VisualsTest, AimMarkFollowsItsMonsterThenStaysWhereItWas) {
    GuaiCtrl* g = addGuai({4, 1, 0});
    // The mark follows this anchor and not the monster's own origin. The monster at (4, 1, 0) plus
    // the local offset (0, 0.8, -1) gives (4, 1.8, -1), and the mark sits one further along
    // negative z, at -2.
    engine::GameObject* anchor = engine().createObject("guadian", g->transform());
    anchor->transform()->setLocalPosition({0, 0.8f, -1});
    g->guadian = anchor;
    engine::Ref<engine::GameObject> mark = em->getEffct(57);
    mark->getComponent<zhunxing>()->lockTar = g->gameObject();
    stepFrames(1);
    EXPECT_EQ(mark->transform()->position(), engine::Vec3(4, 1.8f, -2));
    g->transform()->setPosition({5, 0, 0});
    stepFrames(1);
    EXPECT_EQ(mark->transform()->position(), engine::Vec3(5, 0.8f, -2));
    // With its monster destroyed, the mark must keep its last position, and its own timer goes on:
    // about 0.53 s have passed after the next step and about 1.15 s after the last one.
    engine().destroy(g->gameObject());
    stepSeconds(0.5);
    ASSERT_TRUE(mark.get());
    EXPECT_EQ(mark->transform()->position(), engine::Vec3(5, 0.8f, -2));
    stepSeconds(0.62);
    EXPECT_EQ(mark.get(), nullptr) << "gone 1.1 s after creation";
}

TEST_F(VisualsTest, TimedRemovals) {
    const struct {
        const char* what;
        // Lambdas without captures convert to plain function pointers, so each row can add a
        // different component type.
        void (*add)(engine::GameObject*);
        double before, after;
    } rows[] = {
        {"ShiDrop", [](engine::GameObject* go) { go->addComponent<ShiDrop>(); }, 1.95, 2.05},
        {"zhunxing2", [](engine::GameObject* go) { go->addComponent<zhunxing2>(); }, 3.65, 3.75},
        {"laserGuai", [](engine::GameObject* go) { go->addComponent<laserGuai>(); }, 1.05, 1.15},
    };
    // The rows bracket each lifetime by 0.05 s on both sides: 2 s, 3.7 s and 1.1 s. laserGuai is
    // added here with neither its beam nor its head set, and must still time out.
    for (const auto& r : rows) {
        engine::GameObject* go = engine().createObject(r.what);
        r.add(go);
        engine::Ref<engine::GameObject> ref = go;
        stepSeconds(r.before);
        EXPECT_TRUE(ref.get()) << r.what;
        stepSeconds(r.after - r.before);
        EXPECT_EQ(ref.get(), nullptr) << r.what;
    }
}

TEST_F(VisualsTest, OneShotEffectGoesWhenItsClipEnds) {
    engine::Ref<engine::GameObject> spark = em->getEffct(1);  // "Sprite" lasts 0.4 s
    // The length is read from the clip, so the checks 0.05 s before and after its end stay right
    // if the animation is changed.
    const double len = spark->getComponent<engine::SkeletonAnimation>()->durationOf("Sprite");
    stepSeconds(len - 0.05);
    EXPECT_TRUE(spark.get());
    stepSeconds(0.1);
    EXPECT_EQ(spark.get(), nullptr);
}

TEST_F(VisualsTest, LaserShowsItsBeamFromSixTenths) {
    engine::GameObject* go = engine().createObject("laser");
    engine::GameObject* mid = engine().createObject("mid", go->transform());
    engine::GameObject* head = engine().createObject("head", go->transform());
    // The parts begin hidden, since the test could not otherwise tell that the laser shows them.
    // The samples at 0.55 s and 0.65 s enclose the switch.
    mid->setActive(false);
    head->setActive(false);
    auto* l = go->addComponent<laserGuai>();
    l->mid = mid;
    l->head = head;
    stepSeconds(0.55);
    EXPECT_FALSE(mid->activeSelf());
    stepSeconds(0.1);
    EXPECT_TRUE(mid->activeSelf());
    EXPECT_TRUE(head->activeSelf());
}

TEST_F(VisualsTest, ReplayedEffectHidesAtItsClipEndEachTime) {
    engine::GameObject* go = em->getEffct(26);  // any template with a "Sprite" clip
    // The template's own one-shot component is switched off, as it would otherwise act on the same
    // clip end and could take the object away before the replay.
    go->getComponent<UseOnceEff>()->setEnabled(false);
    go->addComponent<UseOnceNew>();
    const double len = go->getComponent<engine::SkeletonAnimation>()->durationOf("Sprite");
    stepSeconds(len + 0.05);
    EXPECT_FALSE(go->activeSelf());
    go->setActive(true);
    // Replay takes two calls in this order: activate the object, then reinit to start the clip and
    // its timing again. The next samples are at 0.1 s before the clip's end and 0.05 s after it.
    go->getComponent<UseOnceNew>()->reinit();
    stepSeconds(len - 0.1);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(go->getComponent<engine::SkeletonAnimation>()->isPlaying());
    stepSeconds(0.15);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(VisualsTest, HideAfterTimeHidesEachTimeItIsShown) {
    engine::GameObject* go = engine().createObject("tip");
    go->addComponent<HideAfterTime>()->timeOn = 0.5f;
    stepSeconds(0.45);
    EXPECT_TRUE(go->activeSelf());
    stepSeconds(0.1);
    EXPECT_FALSE(go->activeSelf());
    // Showing the object again is enough to restart the countdown; nothing is reinitialised by
    // hand. Were the first run's elapsed time kept, it would hide well before the 0.45 s sample.
    go->setActive(true);
    stepSeconds(0.45);
    EXPECT_TRUE(go->activeSelf());
    stepSeconds(0.1);
    EXPECT_FALSE(go->activeSelf());
    auto count = [&](const std::string& p) {
        // rfind with position 0 can only match at the start of the string, so this counts messages
        // by prefix and ignores whatever follows it.
        return std::count_if(log.begin(), log.end(), [&](const std::string& m) { return m.rfind(p, 0) == 0; });
    };
    // Start runs once in the component's life, whereas enabling and disabling follow the two times
    // it is shown and hidden.
    EXPECT_EQ(count("Start: "), 1);
    EXPECT_EQ(count("Enable: "), 2);
    EXPECT_EQ(count("Disable: "), 2);
}

TEST_F(VisualsTest, PressedControlNeverEndsLargerThanItsStartScale) {
    engine::GameObject* go = engine().createObject("btn");
    go->transform()->setLocalScale({2, 2, 1});
    auto* c = go->addComponent<EffClick>();
    stepFrames(1);
    engine::PointerEventData e;
    bool moved = false;
    // Presses come four frames apart, so one can arrive while the previous punch is still changing
    // the scale. A punch that took the current scale as its base would then leave the control
    // enlarged at the end.
    for (int i = 0; i < 3; ++i) {
        c->onPointerDown(e);
        for (int f = 0; f < 4; ++f) {
            stepFrames(1);
            // Without this flag a control that did not react at all would pass the final scale
            // check.
            moved = moved || std::fabs(go->transform()->localScale().x - 2) > 1e-3f;
        }
    }
    EXPECT_TRUE(moved) << "the punch shows";
    stepSeconds(0.35);
    EXPECT_EQ(go->transform()->localScale(), engine::Vec3(2, 2, 1));
}

TEST_F(VisualsTest, ReusableSparkStaysIdleUntilAskedAndParksAfterItsClip) {
    engine::GameObject* go = em->getEffct(26);
    go->getComponent<UseOnceEff>()->setEnabled(false);
    go->transform()->setPosition({3, 3, 0});
    auto* b = go->addComponent<Eff_bj_1>();
    stepSeconds(0.5);
    // State 31 is idle, and the object stays where it was put. Writing 4 asks for a play, which
    // the next frame turns into 28; when the clip is over the state returns to 31 and the object
    // is parked at x = -100, ready to be used again.
    EXPECT_EQ(b->_state, 31);
    EXPECT_EQ(go->transform()->position(), engine::Vec3(3, 3, 0));
    b->_state = 4;
    stepFrames(1);
    EXPECT_EQ(b->_state, 28);
    stepSeconds(1.2);
    EXPECT_EQ(b->_state, 31);
    EXPECT_EQ(go->transform()->position(), engine::Vec3(-100, 0, 0));
}

TEST_F(VisualsTest, AtGameSpeedZeroTimersStandStill) {
    engine::Ref<engine::GameObject> drop = engine().createObject("drop");
    drop->addComponent<ShiDrop>();
    engine::Ref<engine::GameObject> spark = em->getEffct(1);
    engine::Ref<engine::GameObject> mark = em->getEffct(57);
    stepFrames(1);
    engine().time().setTimeScale(0);
    // 300 frames are about 5 s at 60 a second, longer than any of the three lifetimes, so a timer
    // that ignored the time scale would have expired here.
    stepFrames(300);
    EXPECT_TRUE(drop.get());
    EXPECT_TRUE(spark.get());
    EXPECT_TRUE(mark.get());
    engine().time().setTimeScale(1);
    // The longest timer, the 2 s drop, must run out after the resume, which shows that the pause
    // held the timers without cancelling them.
    stepSeconds(2.1);
    EXPECT_EQ(drop.get(), nullptr);
    EXPECT_EQ(spark.get(), nullptr);
    EXPECT_EQ(mark.get(), nullptr);
}

}  // namespace
