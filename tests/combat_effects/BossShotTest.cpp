// The sword boss's weapons: the sword wave along the ground and the rising
// sword with its three falling swords.
#include <gtest/gtest.h>

#include <vector>

#include "combat/FbossDan.h"
#include "combat/fBossDimian.h"
#include "combat/fBossJian.h"
#include "tests/support/TestFighter.h"
#include "tests/combat_effects/EffectsFixture.h"

namespace {

// Puts fighters with known life in the path of the boss's weapons. Hits are not counted as they
// happen but worked out afterwards from the life lost, so the damage of 100 set in bossArgs and
// the divisor used by hits belong together; changing one means changing the other.
class BossShotTest : public EffectsTest {
protected:
    HeroBase* fighter(engine::Vec3 at, GameData::NpcTp npt = GameData::NpcTp::hero) {
        return TestFighter::onto(addUnit(at), npt, 1000);
    }
    // Hits taken: 90 a hit, twice that for the sword (its skill 2 hurts twice).
    static int hits(HeroBase* h, int per = 90) { return static_cast<int>((h->_life_begin - h->_life_now) / per); }
    std::shared_ptr<EnemyAttackEventArgs> bossArgs(int skill) {
        auto a = enemyArgs(GameData::GuaiType::BossFenmo);
        a->skill_ID = skill;
        a->skill_damage = 100;
        return a;
    }
    // The boss that fired: hits without a sender are dropped.
    engine::GameObject* boss = nullptr;
    // The base set-up has to run first, because it fills sd and builds the field that the next
    // lines use.
    void SetUp() override {
        EffectsTest::SetUp();
        sd->mysaveData.ifTchNe1 = false;
        boss = engine().createObject("boss");
    }
};

TEST_F(BossShotTest, SwordWaveHitsEveryUnitItPassesOnceAndEndsOnTheCrystal) {
    // The three fighters bracket the wave's width: it travels along y = 0, so offsets of 0.5 and
    // 1.1 must be hit and 1.3 must be missed.
    HeroBase* a = fighter({2, 0.5f});
    HeroBase* b = fighter({4, -1.1f});
    HeroBase* off = fighter({4, 1.3f});
    ShuijingManager* cry = addCrystal({8, 0});
    HeroBase* atCrystal = fighter({8.2f, 0.2f});
    // Held through a Ref because the wave removes itself: the Ref then reads as null, which ends
    // the loop below, where a plain pointer would dangle.
    engine::Ref<engine::GameObject> w = em->getEff2(6);
    auto* wave = shot<FbossDan>(w.get(), {0, 0, 0});
    wave->_dir = {1, 0};
    wave->speed = 7;
    wave->args = bossArgs(1);
    wave->args->whoShot = boss;
    // At speed 7 the crystal, 8 units away, is reached after about 1.1 s; the limit of 120 frames,
    // 2 s, only stops a wave that fails to end.
    for (int i = 0; i < 120 && w.get(); ++i) stepFrames(1);
    EXPECT_EQ(w.get(), nullptr) << "gone on the crystal";
    // addCrystal gives 10 lives by default, so 9 means the wave cost exactly one.
    EXPECT_EQ(cry->sj_life_now, 9);
    EXPECT_EQ(hits(a), 1);
    EXPECT_EQ(hits(b), 1);
    EXPECT_EQ(hits(off), 0);
    EXPECT_EQ(hits(atCrystal), 1) << "still hit in the frame the wave ends";
}

TEST_F(BossShotTest, RisingSwordStrikesItsHeroThreeTimesASecondApart) {
    addCameraAndSound();
    HeroBase* hero = fighter({2, 0});
    // The two soldiers bracket the reach of a strike on the hero at x = 2: one is 2.9 away and
    // must be hit, the other 3.1 away and must not.
    HeroBase* near = fighter({4.9f, 0}, GameData::NpcTp::bing);
    HeroBase* far = fighter({5.1f, 0}, GameData::NpcTp::bing);
    ShuijingManager* cry = addCrystal({0.5f, -1.2f});  // 1.92 from the mark
    engine::Ref<engine::GameObject> s = em->getEff2(7);
    auto* sword = shot<fBossJian>(s.get(), {0, 9.5f, 0});
    sword->speed = 7;
    sword->args = bossArgs(2);
    sword->args->whoShot = boss;
    // Keeps the wait for the end of the rise to 60 frames, so a sword that stays in step 0 fails
    // the assertion below instead of hanging the test.
    int guard = 0;
    while (sword->step == 0 && guard++ < 60) stepFrames(1);
    ASSERT_EQ(sword->step, 1);
    EXPECT_EQ(sword->tar.get(), hero->gameObject()) << "a hero before soldiers";
    // Strike times count from the moment the sword has finished rising, not from its creation.
    const double start = engine().time().timeExact();
    std::vector<double> strikes;
    int seen = 0;
    for (int i = 0; i < 4 * 60; ++i) {
        stepFrames(1);
        // Each strike hurts twice for 90, so 180 is one strike. The division drops remainders, and
        // a strike is logged in the frame the whole number goes up.
        if (hits(hero, 180) > seen) {
            seen = hits(hero, 180);
            strikes.push_back(engine().time().timeExact() - start);
        }
    }
    ASSERT_EQ(strikes.size(), 3u);
    // The fall covers 8 - 3.2 = 4.8 units at 11 a second, about 0.44 s. With one sword started
    // each second, the strikes are due at about 0.44, 1.44 and 2.44 s.
    const double fall = (8 - 0 - 3.2) / 11;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(strikes[static_cast<std::size_t>(k)], k + fall, 0.05) << k;
    EXPECT_EQ(hits(near, 180), 3);
    EXPECT_EQ(hits(far, 180), 0);
    // Ten lives less one for each of the three strikes.
    EXPECT_EQ(cry->sj_life_now, 7);
    stepSeconds(2);
    EXPECT_EQ(s.get(), nullptr) << "removed 5 s after it rose";
}

TEST_F(BossShotTest, StrikesFollowTheHeroAndAimWhereItWasLastSeenOnceItIsGone) {
    HeroBase* hero = fighter({2, 0});
    engine::Ref<engine::GameObject> s = em->getEff2(7);
    auto* sword = shot<fBossJian>(s.get(), {0, 9.9f, 0});
    sword->speed = 7;
    sword->args = bossArgs(2);
    sword->args->whoShot = boss;
    // Starting at 9.9 leaves so little of the rise that two frames finish it, which the next
    // assertion confirms. The waits below count from here.
    stepFrames(2);
    ASSERT_EQ(sword->step, 1);
    // The first strike lands at about 0.44 s, so at 0.6 s the hero can move without disturbing it.
    // The next wait ends at 1.1 s, just after the second mark appears.
    stepSeconds(0.6);
    hero->transform()->setPosition({-3, 1, 0});
    stepSeconds(0.5);
    ASSERT_TRUE(sword->quan.get());
    EXPECT_NEAR(sword->quan->transform()->position().x, -3, 1e-4) << "the second mark is on the hero";
    stepSeconds(0.3);
    // The test filled this list itself, so it also has to take the hero out before destroying it;
    // otherwise the list would still name a unit that is gone.
    spm->heroListOnline.clear();
    engine().destroy(hero->gameObject());
    stepSeconds(0.75);  // the third mark, made at 2 s
    ASSERT_TRUE(sword->quan.get());
    EXPECT_NEAR(sword->quan->transform()->position().x, -3, 1e-4);
    EXPECT_NEAR(sword->quan->transform()->position().y, 1, 1e-4);
}

TEST_F(BossShotTest, RisingSwordWithoutAnyUnitStrikesNothing) {
    // The hero stays on the live list, so its dead flag is the only thing that keeps the sword
    // from choosing it.
    HeroBase* dead = fighter({2, 0});
    dead->dead = true;
    engine::Ref<engine::GameObject> s = em->getEff2(7);
    auto* sword = shot<fBossJian>(s.get(), {0, 9.9f, 0});
    sword->speed = 7;
    sword->args = bossArgs(2);
    stepFrames(2);
    ASSERT_EQ(sword->step, 1);
    EXPECT_EQ(sword->tar.get(), nullptr);
    // Long enough for all three strikes, the last of which would land at about 2.44 s.
    stepSeconds(3);
    EXPECT_EQ(sword->quan.get(), nullptr);
    EXPECT_EQ(hits(dead), 0);
}

}  // namespace
