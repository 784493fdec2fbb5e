// Shots of towers, crystal, soldiers and heroes: motion, hit rule and end.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/DiboCtrl.h"
#include "combat/ZhuiZong.h"
#include "combat/danPao.h"
#include "combat/danTa.h"
#include "combat/dan_fs.h"
#include "combat/dan_fs_sk.h"
#include "combat/dan_fs_sk2.h"
#include "combat/dan_gong.h"
#include "combat/dan_xl.h"
#include "combat/zidan_crystl.h"
#include "tests/combat_effects/EffectsFixture.h"

namespace {

using FriendlyShotTest = EffectsTest;

// One steered shot to run through all the tests below. The number is both the argument for
// getEffct and the source of the case's name, so it has to be unique within the list.
struct SteeredKind {
    int number;
    const char* name;
};

class SteeredShotTest : public EffectsTest, public ::testing::WithParamInterface<SteeredKind> {
protected:
    // The shot's target field, whichever steered kind it is.
    void aim(engine::GameObject* go, engine::GameObject* target, std::shared_ptr<AttackEventArgs> a) {
        // A shot carries one of the three components, so the other lookups give null and are
        // skipped. The comma keeps both assignments under the same condition.
        if (auto* s = go->getComponent<dan_fs>()) s->targetObj = target, s->args = a;
        if (auto* s = go->getComponent<dan_fs_sk>()) s->targetObj = target, s->args = a;
        if (auto* s = go->getComponent<zidan_crystl>()) s->targetObj = target, s->args = a;
    }
};

TEST_P(SteeredShotTest, CurvesIntoItsTargetAndHitsItOnce) {
    // The target is off the x axis, so a shot that only flew straight along that axis would pass
    // it by.
    GuaiCtrl* g = addGuai({6, 1});
    engine::Ref<engine::GameObject> s = em->getEffct(GetParam().number);
    s->transform()->setPosition({0, 0, 0});
    aim(s.get(), g->gameObject(), friendlyArgs());
    int hits = 0;
    // takeHit clears the record each time it is read, so reading it every frame adds up separate
    // hits and a second one would show as 2. The loop ends with the shot, or after 4 s.
    for (int i = 0; i < 240 && s.get(); ++i) {
        stepFrames(1);
        hits += takeHit(g) ? 1 : 0;
    }
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(s.get(), nullptr);
}

TEST_P(SteeredShotTest, WithoutATargetAtItsFirstFrameItLeavesWithoutEffect) {
    // A bystander near the origin, there to show that a shot leaving early does no damage on its
    // way out.
    GuaiCtrl* g = addGuai({0.2f, 0});
    engine::Ref<engine::GameObject> s = em->getEffct(GetParam().number);
    aim(s.get(), nullptr, friendlyArgs());
    stepFrames(2);
    EXPECT_EQ(s.get(), nullptr);
    EXPECT_FALSE(takeHit(g));
}

TEST_P(SteeredShotTest, ATargetDestroyedInFlightEndsTheShotWithoutAHit) {
    GuaiCtrl* g = addGuai({8, 0});
    // Stands between the origin and the target, 0.2 off the line, so a shot that picked a new
    // target or flew on would be likely to hit it.
    GuaiCtrl* other = addGuai({4, 0.2f});
    engine::Ref<engine::GameObject> s = em->getEffct(GetParam().number);
    aim(s.get(), g->gameObject(), friendlyArgs());
    stepFrames(5);
    // Proves the shot was really in flight; otherwise this would only repeat the case of a target
    // missing from the start.
    ASSERT_TRUE(s.get());
    engine().destroy(g->gameObject());
    stepFrames(2);
    EXPECT_EQ(s.get(), nullptr);
    EXPECT_FALSE(takeHit(other));
}

// Numbers 17 and 22 share the dan_fs behaviour, and 14 and 29 share zidan_crystl, so both
// templates of each are covered. The case name is built from the number because test names may not
// contain spaces, as some of the texts here do.
INSTANTIATE_TEST_SUITE_P(Kinds, SteeredShotTest,
                         ::testing::Values(SteeredKind{17, "dan_fs"}, SteeredKind{18, "dan_fs_sk"},
                                           SteeredKind{22, "dan_fs mage soldier"}, SteeredKind{14, "zidan_crystl"},
                                           SteeredKind{29, "zidan_crystl physical"}),
                         [](const auto& p) { return "effect" + std::to_string(p.param.number); });

TEST_F(FriendlyShotTest, OnlyTheMageShotsEndWhenTheirTargetLeavesTheScene) {
    // The scene ends at x = 16, so a target at 30 is alive but outside. No damage record is set on
    // the shots, since neither gets near enough to hit within 10 frames.
    GuaiCtrl* far = addGuai({30, 0});  // beyond the scene's right edge
    engine::Ref<engine::GameObject> fs = em->getEffct(17);
    fs->getComponent<dan_fs>()->targetObj = far->gameObject();
    engine::Ref<engine::GameObject> cry = em->getEffct(14);
    cry->getComponent<zidan_crystl>()->targetObj = far->gameObject();
    stepFrames(10);
    EXPECT_EQ(fs.get(), nullptr);
    EXPECT_TRUE(alive(cry));
}

TEST_F(FriendlyShotTest, SteeredShotStartsAtItsKindsSpeedAndGrowsByTenPerSecond) {
    const struct {
        int n;
        float start;
    } rows[] = {{17, 6.2f}, {18, 9.2f}, {14, 7.2f}};
    for (const auto& r : rows) {
        // From -5 to 12 is 17 units, far more than one frame of flight, so no shot can arrive
        // before its speed is read.
        GuaiCtrl* g = addGuai({12, 0});
        engine::GameObject* s = em->getEffct(r.n);
        s->transform()->setPosition({-5, 0, 0});
        if (auto* a = s->getComponent<dan_fs>()) a->targetObj = g->gameObject();
        if (auto* a = s->getComponent<dan_fs_sk>()) a->targetObj = g->gameObject();
        if (auto* a = s->getComponent<zidan_crystl>()) a->targetObj = g->gameObject();
        stepFrames(1);
        float speed = 0;
        if (auto* a = s->getComponent<dan_fs>()) speed = a->moveSpeed;
        if (auto* a = s->getComponent<dan_fs_sk>()) speed = a->moveSpeed;
        if (auto* a = s->getComponent<zidan_crystl>()) speed = a->moveSpeed;
        // One frame adds 10/60, about 0.17: effect 17 should read 6.2 + 0.17 = 6.37. The growth
        // already applies in the first frame.
        EXPECT_NEAR(speed, r.start + 10 * float(kFrame), 1e-3) << r.n;
    }
}

TEST_F(FriendlyShotTest, ReTargetingShotPicksTheFirstLivingMonsterOnTheField) {
    GuaiCtrl* target = addGuai({9, 2});
    // The list order matters: outside and dead stand ahead of next, so the search has to reject
    // both before it reaches the right one. The battle field ends at x = 14.7 and the scene at 16.
    GuaiCtrl* outside = addGuai({15.5f, 0});       // in the scene, off the battle field
    GuaiCtrl* dead = addGuai({4, -1}, GameData::GuaiType::SlameHg, 0);
    GuaiCtrl* next = addGuai({6, -2});
    engine::Ref<engine::GameObject> s = em->getEffct(71);
    s->transform()->setPosition({0, 0, 0});
    auto* z = s->getComponent<ZhuiZong>();
    z->targetObj = target->gameObject();
    z->args = friendlyArgs();
    // A speed set by the caller does not last: the shot starts from its own 6.6, and after one
    // frame reads 6.6 + 22/60, about 6.97.
    z->moveSpeed = 99;  // replaced at its first frame
    stepFrames(1);
    EXPECT_NEAR(z->moveSpeed, 6.6f + 22 * float(kFrame), 1e-3);
    EXPECT_EQ(z->step, 1);
    // Only the object is destroyed. Its entry stays at the front of the monster list, so the
    // search also has to step over an entry whose monster is gone.
    engine().destroy(target->gameObject());
    int hits = 0;
    for (int i = 0; i < 600 && s.get(); ++i) {
        stepFrames(1);
        hits += takeHit(next) ? 1 : 0;
        EXPECT_FALSE(takeHit(outside));
        EXPECT_FALSE(takeHit(dead));
    }
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(s.get(), nullptr);
}

TEST_F(FriendlyShotTest, ReTargetingShotWithNothingLeftLeavesTheBattleField) {
    engine::Ref<engine::GameObject> s = em->getEffct(71);
    s->transform()->setPosition({0, 0, 0});
    s->getComponent<ZhuiZong>()->args = friendlyArgs();
    stepFrames(1);
    ASSERT_TRUE(s.get());
    // No monster was added, so the list is empty. Unlike the steered shots above, this one
    // survives without a target: it enters step 4 and flies on until it is out of the field.
    EXPECT_EQ(s->getComponent<ZhuiZong>()->step, 4) << "searched at once and found nothing";
    for (int i = 0; i < 1200 && s.get(); ++i) stepFrames(1);
    EXPECT_EQ(s.get(), nullptr);
}

TEST_F(FriendlyShotTest, GroundWaveHitsEveryMonsterOnItsPathOnce) {
    // Offsets of 0, 0.5 and 0.6 lie within the touch distance of 1 checked below, and an offset of
    // 2 lies outside it.
    GuaiCtrl* a = addGuai({2, 0});
    GuaiCtrl* b = addGuai({4, 0.5f});
    GuaiCtrl* c = addGuai({7, -0.6f});
    GuaiCtrl* off = addGuai({5, 2});
    engine::Ref<engine::GameObject> s = em->getEffct(70);
    s->transform()->setPosition({0, 0, 0});
    auto* w = s->getComponent<DiboCtrl>();
    w->args = friendlyArgs();
    w->moveSpeed = 1;  // replaced at its first frame
    stepFrames(1);
    EXPECT_FLOAT_EQ(w->moveSpeed, 15);
    EXPECT_FLOAT_EQ(w->touchDis, 1);
    // The wave moves in its first frame already, by 15/60 = 0.25, with the replaced speed and not
    // the 1 set above.
    EXPECT_NEAR(s->transform()->position().x, 15 * float(kFrame), 1e-4);
    int ha = 0, hb = 0, hc = 0;
    for (int i = 0; i < 180 && s.get(); ++i) {
        stepFrames(1);
        // Each true adds 1, so a monster struck again on a later frame would give 2. The wave
        // overlaps a monster for several frames, which makes this the check that it remembers whom
        // it has hit.
        ha += takeHit(a);
        hb += takeHit(b);
        hc += takeHit(c);
        EXPECT_FALSE(takeHit(off));
    }
    EXPECT_EQ(ha, 1);
    EXPECT_EQ(hb, 1);
    EXPECT_EQ(hc, 1);
    EXPECT_EQ(s.get(), nullptr) << "gone once it left the scene";
}

TEST_F(FriendlyShotTest, TowerArrowHitsTheFirstListedMonsterOnItsPath) {
    // Added first and also nearer, so it stands before aimedAt both in the list and on the path;
    // 0.3 off the line is close enough to be struck.
    GuaiCtrl* inTheWay = addGuai({3, 0.3f});
    GuaiCtrl* aimedAt = addGuai({6, 0});
    engine::Ref<engine::GameObject> s = em->getEffct(66);
    s->transform()->setPosition({0, 0, 0});
    auto* t = s->getComponent<danTa>();
    t->_dir = {1, 0};
    t->speed = 100;  // replaced by 6 at its first frame
    t->args = friendlyArgs();
    stepFrames(1);
    // The speed of 6 is multiplied by 2.2, which gives 13.2 a second and 0.22 in the first frame.
    // A speed left at 100 would give about 3.67.
    EXPECT_NEAR(s->transform()->position().x, 6 * 2.2f * float(kFrame), 1e-4);
    EXPECT_NEAR(s->transform()->rotationZ(), 90, 1e-3) << "picture drawn facing down";
    bool hitFirst = false;
    for (int i = 0; i < 120 && s.get(); ++i) {
        stepFrames(1);
        // Once a hit is seen, takeHit is no longer called, so this records that a hit happened and
        // not how many.
        hitFirst = hitFirst || takeHit(inTheWay);
    }
    EXPECT_TRUE(hitFirst);
    EXPECT_FALSE(takeHit(aimedAt));
    EXPECT_EQ(s.get(), nullptr);
}

TEST_F(FriendlyShotTest, StraightShotsMoveAtTheirSpeedAndLeaveTheScene) {
    // Each row has its own maker because the dragon's shot comes from a template name and the
    // others from a number. The lambdas capture nothing, which lets them be stored as plain
    // function pointers.
    const struct {
        const char* what;
        engine::GameObject* (*make)(EffectManager&, engine::Engine&);
        float perSecond;
        float rotation;
    } rows[] = {
        {"arrow tower", [](EffectManager& m, engine::Engine&) { return m.getEffct(66); }, 13.2f, 90},
        {"crossbow tower", [](EffectManager& m, engine::Engine&) { return m.getEffct(67); }, 13.2f, 90},
        {"archer soldier", [](EffectManager& m, engine::Engine&) { return m.getEffct(21); }, 17.6f, 0},
        {"little dragon", [](EffectManager&, engine::Engine& e) { return e.templates().instantiate("dan_xl", {}); },
         8.8f, 0},
    };
    for (const auto& r : rows) {
        engine::Ref<engine::GameObject> s = r.make(*em, engine());
        s->transform()->setPosition({0, 0, 0});
        if (auto* a = s->getComponent<danTa>()) a->_dir = {1, 0};
        // This shot takes speed, direction and damage record in one call. Its speed of 8 times 2.2
        // gives the 17.6 in the table.
        if (auto* a = s->getComponent<dan_gong>()) a->initSet(8, 1, 0, friendlyArgs());
        if (auto* a = s->getComponent<dan_xl>()) a->_dir = {1, 0};
        stepFrames(30);
        // Thirty frames are half a second, hence the factor 0.5: the fastest shot is at 8.8 by
        // then, still well inside the scene.
        EXPECT_NEAR(s->transform()->position().x, r.perSecond * 0.5f, 1e-3) << r.what;
        EXPECT_NEAR(s->transform()->position().y, 0, 1e-5) << r.what;
        EXPECT_NEAR(std::fmod(s->transform()->rotationZ(), 360.0f), r.rotation, 1e-3) << r.what;
        // The slowest shot covers 8.8 a second and passes the right edge at 16 after about 1.8 s,
        // so 5 s more are plenty for all of them.
        for (int i = 0; i < 300 && s.get(); ++i) stepFrames(1);
        EXPECT_EQ(s.get(), nullptr) << r.what;
    }
}

TEST_F(FriendlyShotTest, StraightShotsReachHalfAUnitAroundTheirPath) {
    const struct {
        const char* what;
        int effect;  // 0: the little dragon's shot
    } kinds[] = {{"arrow tower", 66}, {"crossbow tower", 67}, {"archer soldier", 21}, {"little dragon", 0}};
    for (const auto& k : kinds)
        for (const float offset : {0.45f, 0.55f}) {
            // The two offsets lie just either side of 0.5, so a reach changed by more than 0.05
            // makes one of the cases fail.
            GuaiCtrl* g = addGuai({4, offset});
            engine::Ref<engine::GameObject> s =
                k.effect ? em->getEffct(k.effect) : engine().templates().instantiate("dan_xl", {});
            s->transform()->setPosition({0, 0, 0});
            if (auto* a = s->getComponent<danTa>()) a->_dir = {1, 0}, a->args = friendlyArgs();
            if (auto* a = s->getComponent<dan_gong>()) a->initSet(8, 1, 0, friendlyArgs());
            if (auto* a = s->getComponent<dan_xl>()) a->_dir = {1, 0}, a->args = friendlyArgs();
            // In half a second the slowest shot gets to 4.4, past the monster at 4, and the
            // fastest to 8.8, short of the edge at 16. A shot that is gone now must therefore have
            // hit and not left the scene.
            stepSeconds(0.5);  // past the monster, still in the scene
            EXPECT_EQ(takeHit(g), offset < 0.5f) << k.what << " at " << offset;
            EXPECT_EQ(s.get() == nullptr, offset < 0.5f) << k.what << " ends on its hit";
            engine().destroy(g->gameObject());
            if (s.get()) engine().destroy(s.get());
            // Every pass uses the same field, so the old entry is dropped and a frame run to
            // finish the removals before the next monster and shot appear.
            spm->guaiStructList.clear();
            stepFrames(1);
        }
}

TEST_F(FriendlyShotTest, ArcherArrowFacingLeftIsNotTurned) {
    engine::Ref<engine::GameObject> s = em->getEffct(21);
    s->transform()->setPosition({5, 0, 0});
    s->getComponent<dan_gong>()->initSet(8, -1, 0, friendlyArgs());
    stepFrames(6);
    // Six frames are 0.1 s, so the arrow goes 1.76 to the left, from 5 to 3.24.
    EXPECT_NEAR(s->transform()->position().x, 5 - 17.6f * 0.1f, 1e-3);
    EXPECT_FLOAT_EQ(s->transform()->rotationZ(), 0);
}

TEST_F(FriendlyShotTest, CannonShellRisesThenDivesAndBlastsAroundIt) {
    // Distances from the landing point are 0.5, 1.5 and 3: the blast must reach the first two and
    // not the third.
    GuaiCtrl* near = addGuai({6, 0.5f});
    GuaiCtrl* edge = addGuai({7.5f, 0});
    GuaiCtrl* far = addGuai({9, 0});
    engine::Ref<engine::GameObject> s = em->getEffct(68);
    s->transform()->setPosition({0, 0, -1});
    auto* p = s->getComponent<danPao>();
    p->destination = {6, 0, 0};
    p->args = friendlyArgs();
    stepFrames(30);
    EXPECT_NEAR(s->transform()->position().y, 6.6f * 0.5f, 1e-3) << "rising along its up axis";
    EXPECT_EQ(p->step, 0);
    // After 37 frames, about 0.62 s, the shell has gone from rising, step 0, to diving, step 1.
    // The exact frame is left open, as long as it comes after the 30th.
    stepFrames(7);
    EXPECT_EQ(p->step, 1);
    // The shell started at z = -1, so its depth is changed when the dive begins.
    EXPECT_NEAR(s->transform()->position().z, -2, 1e-5);
    for (int i = 0; i < 120 && s.get(); ++i) stepFrames(1);
    EXPECT_EQ(s.get(), nullptr);
    // Hits stay recorded until they are read, so it is enough to look once after the shell has
    // gone.
    EXPECT_TRUE(takeHit(near));
    EXPECT_TRUE(takeHit(edge));
    EXPECT_FALSE(takeHit(far));
    EXPECT_NE(engine().find("dan_bao"), nullptr);
}

TEST_F(FriendlyShotTest, CannonBlastShakesTheCameraLightlyWithItsSound) {
    // The camera and sound player are not part of the common set-up, so a test that checks shake
    // or sound has to add them before the blast.
    cam_shake* shake = addCameraAndSound();
    addGuai({3, 0});
    engine::Ref<engine::GameObject> s = em->getEffct(68);
    s->transform()->setPosition({0, 0, 0});
    s->getComponent<danPao>()->destination = {3, 0, 0};
    s->getComponent<danPao>()->args = friendlyArgs();
    for (int i = 0; i < 120 && s.get(); ++i) stepFrames(1);
    ASSERT_EQ(s.get(), nullptr);
    EXPECT_EQ(shake->ii, 1);
    EXPECT_FLOAT_EQ(shake->shakeLevel, 3) << "the light shake";
    EXPECT_TRUE(played(AudioManager::bank2Clip(2)));
}

TEST_F(FriendlyShotTest, OrbBurstsAtItsPoint) {
    // The monsters are about 1.41 and 4 units from the burst point at (6, 0), so only the first
    // may be hurt.
    GuaiCtrl* inside = addGuai({7, 1});
    GuaiCtrl* outside = addGuai({10, 0});
    engine::Ref<engine::GameObject> s = em->getEffct(36);
    s->transform()->setPosition({0, 0, 0});
    auto* o = s->getComponent<dan_fs_sk2>();
    o->Endpos = {6, 0, 0};
    o->args = friendlyArgs();
    for (int i = 0; i < 600 && s.get(); ++i) stepFrames(1);
    ASSERT_EQ(s.get(), nullptr);
    EXPECT_TRUE(takeHit(inside));
    EXPECT_FALSE(takeHit(outside));
    engine::GameObject* burst = engine().find("dan_fsQiubao");
    ASSERT_NE(burst, nullptr);
    // The orb need not burst exactly on its end point; anywhere within 1 unit of it is accepted.
    EXPECT_LT(std::hypot(burst->transform()->position().x - 6, burst->transform()->position().y), 1.0f);
}

TEST_F(FriendlyShotTest, AtGameSpeedZeroShotsStandStill) {
    GuaiCtrl* g = addGuai({8, 0});
    engine::Ref<engine::GameObject> homing = em->getEffct(17);
    homing->transform()->setPosition({0, 0, 0});
    homing->getComponent<dan_fs>()->targetObj = g->gameObject();
    engine::Ref<engine::GameObject> arrow = em->getEffct(66);
    arrow->transform()->setPosition({0, 2, 0});
    arrow->getComponent<danTa>()->_dir = {1, 0};
    // Both shots get a few frames to start moving first, so that standing still later comes from
    // the time scale and not from a shot that had yet to start.
    stepFrames(3);
    const engine::Vec3 h = homing->transform()->position();
    const engine::Vec3 a = arrow->transform()->position();
    engine().time().setTimeScale(0);
    // Frames still run at scale 0, but with no game time passing in them, so movement that ignored
    // the time scale would show up here.
    stepFrames(60);
    EXPECT_EQ(homing->transform()->position(), h);
    EXPECT_EQ(arrow->transform()->position(), a);
    engine().time().setTimeScale(1);
    // One frame at normal speed has to move the arrow again, which shows it was held and not stuck
    // or finished.
    stepFrames(1);
    EXPECT_NE(arrow->transform()->position(), a);
}

}  // namespace
