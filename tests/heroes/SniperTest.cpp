// The sniper over the shared controller loop: aim clips, targeting, the main
// skill's four shots, and its bullets, piercing shots and grenades.
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "combat/GuaiBase.h"
#include "core/HeroTags.h"
#include "core/UnitStates.h"
#include "heroes/HeroHandlMSG.h"
#include "heroes/Jujishou.h"
#include "heroes/juji_chuan.h"
#include "heroes/juji_dan.h"
#include "heroes/juji_lei.h"
#include "tests/heroes/HeroFixture.h"
#include "tests/support/CaseName.h"

namespace {

using HT = GameData::HeroType;
using State = GameData::QishiState;

// Covers the choice of aim clip as a plain table test, and the sniper with its projectiles in a
// running scene. The sniper tests spawn a controller, hold its passive skills back and let the
// loop or message 4 produce shots, which mainShots collects frame by frame. The projectile tests
// skip the sniper: they fetch an object from EffectManager, fill in its direction, speed and args,
// and step until it hits, lands or is gone. Monster life before and after shows what was struck.
struct AimCase {
    float ang;
    const char* right;
    const char* left;
};

class AimClip : public ::testing::TestWithParam<AimCase> {};

TEST_P(AimClip, ByAngleBandAndFacing) {
    const AimCase c = GetParam();
    EXPECT_EQ(Jujishou::aimClip(true, c.ang), c.right) << c.ang;
    // Facing left swaps up and down in the clip name: 30 degrees gives 普攻_上30度 to the right and
    // 普攻_下30度 to the left.
    EXPECT_EQ(Jujishou::aimClip(false, c.ang), c.left) << c.ang;
}

// The values sit on both sides of the band limits, which are not symmetrical: 22 still belongs to
// the 15 degree clip while -22 already takes the 30 degree one, and 7 is level while -7 is not.
INSTANTIATE_TEST_SUITE_P(
    Bands, AimClip,
    ::testing::Values(AimCase{30, "普攻_上30度", "普攻_下30度"}, AimCase{22.5f, "普攻_上30度", "普攻_下30度"},
                      AimCase{22, "普攻_上15度", "普攻_下15度"}, AimCase{7.5f, "普攻_上15度", "普攻_下15度"},
                      AimCase{7, "普攻_0度", "普攻_0度"}, AimCase{0, "普攻_0度", "普攻_0度"},
                      AimCase{-6.9f, "普攻_0度", "普攻_0度"}, AimCase{-7, "普攻_下15度", "普攻_上15度"},
                      AimCase{-21.9f, "普攻_下15度", "普攻_上15度"}, AimCase{-22, "普攻_下30度", "普攻_上30度"},
                      AimCase{-40, "普攻_下30度", "普攻_上30度"}),
    CaseName{});

class SniperTest : public HeroTest {
protected:
    Jujishou* sniper(engine::Vec3 at = {0, 0, 0}) {
        Jujishou* s = spawn<Jujishou>("juJiShou", at);
        stepFrames(1);
        // Set after the first frame, so nothing that frame initialises can overwrite them. The
        // high timers keep both passive skills from cutting into the short tests.
        s->bd_sk1_Timer = s->bd_sk2_Timer = 1000;
        s->gong = 100;
        return s;
    }
    // Directions of the piercing shots made while stepping, in order of creation.
    std::vector<engine::Vec2> mainShots(double seconds) {
        std::vector<engine::Vec2> dirs;
        std::set<int> seen;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            stepFrames(1);
            for (juji_chuan* c : engine().findObjectsOfType<juji_chuan>())
                if (seen.insert(c->instanceId()).second) dirs.push_back(c->_dir);
        }
        return dirs;
    }
    static float degrees(engine::Vec2 d) { return std::atan2(d.y, d.x) * 180.0f / 3.14159265f; }
};

TEST_F(SniperTest, MainSkillWithoutTargetsFiresAtFourAngles) {
    Jujishou* s = sniper();
    s->getComponent<HeroHandlMSG>()->todoByMSG(4);
    const auto dirs = mainShots(4);
    ASSERT_EQ(dirs.size(), 4u);
    // The fan runs from top to bottom and has no level shot.
    const float want[] = {20, 10, -10, -20};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(degrees(dirs[i]), want[i], 0.01f) << i;
    EXPECT_FALSE(s->isMainSking);
    EXPECT_EQ(s->_state, State::Idle);
}

TEST_F(SniperTest, MainSkillWithThreeTargetsShootsOneTwoThreeOne) {
    Jujishou* s = sniper();
    const engine::Vec3 pts[] = {{3, 0.2f, 0}, {4, -0.4f, 0}, {5, 0.6f, 0}};
    for (const engine::Vec3& p : pts) guai(p);
    s->setEnabled(true);
    s->_state = State::Idle;
    s->getComponent<HeroHandlMSG>()->todoByMSG(4);
    const auto dirs = mainShots(4);
    ASSERT_EQ(dirs.size(), 4u);
    // With three targets and four shots the choice wraps round to the first. The points are listed
    // by rising distance, which is also their spawn order.
    const int order[] = {0, 1, 2, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        // Worked out after all four seconds from where the sniper stands then, so it matches only
        // if the sniper has not moved since firing.
        const engine::Vec2 want = CommonSet::getDir(s->transform()->position(), pts[order[i]]);
        EXPECT_NEAR(dirs[i].x, want.x, 1e-3f) << i;
        EXPECT_NEAR(dirs[i].y, want.y, 1e-3f) << i;
    }
}

TEST_F(SniperTest, IsFoundAsTheSnipersController) {
    Jujishou* s = sniper();
    EXPECT_EQ(CommonSet::getHero(HT::Jujishou, GameData::heroTagJujishou), s);
    // Nobody as the type still finds the controller, so the tag alone is enough.
    EXPECT_EQ(CommonSet::getHero(HT::Nobody, GameData::heroTagJujishou), s);
}

TEST_F(SniperTest, NoCandidateMeansNoLock) {
    Jujishou* s = sniper();
    GuaiCtrl* down = guai({3, 0, 0});
    // A monster that is down is no candidate even in range; once the flag clears, the lock must
    // follow within two frames.
    down->ifDown = true;
    stepFrames(30);
    EXPECT_FALSE(s->ifLockTarget);
    EXPECT_EQ(s->lockHero.get(), nullptr);
    down->ifDown = false;
    stepFrames(2);
    EXPECT_TRUE(s->ifLockTarget);
}

TEST_F(SniperTest, AimedShotHitsTheLockedMonster) {
    Jujishou* s = sniper();
    GuaiCtrl* g = guai({4, 0, 0}, 1000000);
    const double before = g->_life_now;
    stepFrames(120);
    EXPECT_TRUE(s->ifLockTarget);
    EXPECT_GE(count(HT::Jujishou, 1), 1);
    EXPECT_LT(g->_life_now, before);
}

TEST_F(SniperTest, BulletHitsOnlyTheFirstListedPiercingShotHitsEachOnce) {
    GuaiCtrl* a = guai({2, 0, 0}, 1000000);
    GuaiCtrl* b = guai({2.2f, 0, 0}, 1000000);
    EffectManager* m = EffectManager::Instance.get();
    ASSERT_NE(m, nullptr);
    auto record = [] {
        auto r = std::make_shared<AttackEventArgs>();
        r->hType = HT::Jujishou;
        r->skill_ID = 1;
        r->skill_damage = 50;
        return r;
    };
    engine::GameObject* bullet = m->getEffct(9);
    bullet->transform()->setPosition({0, 0, 0});
    auto* d = bullet->getComponent<juji_dan>();
    d->speed = 8;
    d->_dir = {1, 0};
    d->args = record();
    // One second at speed 8 covers 8 units, far beyond b at 2.2, so an unhurt b shows that the
    // bullet ended at a.
    stepFrames(60);
    EXPECT_LT(a->_life_now, 1000000);
    EXPECT_EQ(b->_life_now, 1000000);

    // The bullet has already cost a some life, so the piercing shot needs its own baseline.
    const double a1 = a->_life_now;
    engine::GameObject* shot = m->getEffct(11);
    shot->transform()->setPosition({0, 0, 0});
    auto* c = shot->getComponent<juji_chuan>();
    c->speed = 8;
    c->_dir = {1, 0};
    c->args = record();
    c->args->skill_ID = 4;
    // The Ref turns false when the object is destroyed; the raw pointer c would dangle by the last
    // check.
    engine::Ref<juji_chuan> flying(c);
    // 20 frames at speed 8 are about 2.7 units, just past both monsters and still inside the
    // scene.
    stepFrames(20);
    EXPECT_LT(a->_life_now, a1);
    EXPECT_LT(b->_life_now, 1000000);
    ASSERT_TRUE(flying) << "it flies on after the hits";
    EXPECT_EQ(flying->guaiIDList.size(), 2u);
    stepFrames(120);
    EXPECT_FALSE(flying) << "gone once out of the scene";
}

TEST_F(SniperTest, GrenadeLandsThenExplodesWithinTwo) {
    GuaiCtrl* near = guai({1.5f, 0, 0}, 1000000);
    GuaiCtrl* far = guai({6, 0, 0}, 1000000);
    engine::GameObject* g = EffectManager::Instance->getEffct(12);
    engine::Ref<engine::GameObject> grenade(g);
    auto* lei = g->getComponent<juji_lei>();
    auto r = std::make_shared<AttackEventArgs>();
    r->hType = HT::Jujishou;
    r->skill_ID = 2;
    r->skill_lv = 1;
    r->skill_damage = 50;
    lei->args = r;
    lei->jitui_xt(true);
    g->transform()->setPosition({0, 0, 0});
    int landedAt = -1;
    for (int i = 0; i < 600 && landedAt < 0; ++i) {
        stepFrames(1);
        // State 0 marks the landing. The loop gives up after 600 frames, leaving landedAt at -1
        // for the assertion to report.
        if (lei->state == 0) landedAt = i;
    }
    ASSERT_GE(landedAt, 0) << "the grenade lands";
    const engine::Vec3 landed = g->transform()->position();
    EXPECT_GT(landed.x, 0);
    EXPECT_NEAR(landed.y, 0, 0.15f) << "the level arc lands at its start height";
    // The landing spot is known only now, so the monsters are placed around it: near is about 1.58
    // away, inside the radius of 2, and far is 2.5 away.
    near->transform()->setPosition(landed + engine::Vec3{1.5f, 0.5f, 0});
    far->transform()->setPosition(landed + engine::Vec3{2.5f, 0, 0});
    stepSeconds(0.9);
    EXPECT_EQ(near->_life_now, 1000000) << "not yet: 1 s after landing";
    // 0.9 s and 0.2 s together make 1.1 s, so the two checks bracket the blast at 1 s.
    stepSeconds(0.2);
    EXPECT_LT(near->_life_now, 1000000);
    EXPECT_EQ(far->_life_now, 1000000);
    stepFrames(1);
    EXPECT_FALSE(grenade) << "the grenade goes with its blast";
}

}  // namespace
