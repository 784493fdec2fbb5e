// The sky dragon over the shared loop: level with its target before it attacks,
// tornado attack, roar, summons, landing blow.
#include "core/UnitStates.h"
#include "heroes/HeroHandlMSG.h"
#include "heroes/TianlongCtrl.h"
#include "heroes/Xiaolong.h"
#include "heroes/longjuan.h"
#include "tests/heroes/DragonFixture.h"

namespace {

using HT = GameData::HeroType;
using State = GameData::QishiState;

class SkyDragonTest : public DragonTest {
protected:
    TianlongCtrl* dragon(engine::Vec3 at = {0, 0, 0}) { return hero<TianlongCtrl>("tianlong", at); }
};

TEST_F(SkyDragonTest, AttacksOnlyLevelWithItsTarget) {
    TianlongCtrl* d = dragon();
    guai({9, 1, 0});
    // Within range but a unit higher: it rises without closing in.
    stepSeconds(0.2);
    EXPECT_EQ(count(HT::Tianlong, 1), 0);
    EXPECT_GT(d->transform()->position().y, 0.2f);
    EXPECT_NEAR(d->transform()->position().x, 0, 1e-4);
    for (int f = 0; f < 120 && count(HT::Tianlong, 1) == 0; ++f) {
        stepFrames(1);
        if (count(HT::Tianlong, 1) == 0) continue;
        EXPECT_LT(std::fabs(d->transform()->position().y - 1), 0.05f);
    }
    EXPECT_EQ(count(HT::Tianlong, 1), 1);
    EXPECT_NEAR(d->transform()->position().x, 0, 1e-4);
}

TEST_F(SkyDragonTest, AttackSendsATornadoThatHitsEachMonsterOnce) {
    TianlongCtrl* d = dragon();
    d->attackCd = 100;  // one tornado
    GuaiCtrl* near = guai({2, 0, 0});          // the target; the tornado flies 0.4 up
    GuaiCtrl* beside = guai({3.5f, 1.1f, 0});  // 0.7 above the tornado's path
    GuaiCtrl* off = guai({5, 1.3f, 0});        // 0.9 above it: out of reach
    const std::vector<int> hits = hitCounts({near, beside, off}, 2);
    EXPECT_EQ(hits, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(objectsNamed("longjuan"), 0);  // gone with its clip
}

TEST_F(SkyDragonTest, TornadoFliesBothWaysAndGoesWithItsClip) {
    for (const bool right : {true, false}) {
        auto e = record(HT::Tianlong, 1, {0, 0, 0});
        e->skill_ToRight = right;
        spm->receiveSkillMessage(nullptr, e);
        ASSERT_EQ(objectsNamed("longjuan"), 1);
        engine::GameObject* t = engine().findObjectsOfType<longjuan>().front()->gameObject();
        EXPECT_NEAR(t->transform()->position().x, right ? 0.2f : -0.2f, 1e-4);
        EXPECT_NEAR(t->transform()->position().y, 0.4f, 1e-4);
        stepSeconds(1);
        EXPECT_NEAR(t->transform()->position().x, right ? 7.2f : -7.2f, 0.2f);
        stepSeconds(0.5);  // the clip lasts 1.3 s at 0.9
        EXPECT_EQ(objectsNamed("longjuan"), 0);
    }
}

TEST_F(SkyDragonTest, RoarAndSummonFallAtTheirMoments) {
    TianlongCtrl* d = dragon();
    d->canBd1 = d->canBd2 = true;
    d->skLv1 = 2;
    d->skLv2 = 4;
    guai({3, 0, 0});
    d->bd_sk1_Timer = d->bd_sk2_Timer = -1;
    const double t0 = engine().time().time();
    stepSeconds(1.2);
    ASSERT_EQ(count(HT::Tianlong, 2), 1);
    // Passive 1 first: lock, choice and clip start take the first frames.
    EXPECT_GT(first(2)->time - t0, 0.65);
    EXPECT_LT(first(2)->time - t0, 0.65 + 0.07);
    EXPECT_EQ(first(2)->lv, 2);
    stepSeconds(1.5);
    ASSERT_EQ(count(HT::Tianlong, 3), 1);
    EXPECT_EQ(first(3)->lv, 4);
    // Level 4: two little dragons, below and above in front of the sky dragon.
    const auto little = engine().findObjectsOfType<Xiaolong>();
    ASSERT_EQ(little.size(), 2u);
    EXPECT_EQ(spm->heroListOffline.size(), 2u);
    EXPECT_EQ(little[0]->lifeCD, 25);
}

TEST_F(SkyDragonTest, MainSkillMessageCutsOffAPendingRoar) {
    TianlongCtrl* d = dragon();
    d->canBd1 = true;
    guai({3, 0, 0});
    d->bd_sk1_Timer = -1;
    stepSeconds(0.3);
    ASSERT_EQ(d->_state, State::WT_bdSkill1);
    d->getComponent<HeroHandlMSG>()->todoByMSG(4);
    EXPECT_EQ(d->_state, State::Skill_1);
    const double t0 = engine().time().time();
    stepSeconds(2.5);
    EXPECT_EQ(count(HT::Tianlong, 2), 0);
    ASSERT_EQ(count(HT::Tianlong, 4), 1);
    EXPECT_NEAR(first(4)->time - t0, 1.5, 0.05);
    EXPECT_FALSE(d->isMainSking);
}

TEST_F(SkyDragonTest, LandingBlowHitsTheLongBoxInFront) {
    TianlongCtrl* d = dragon();
    d->attackCd = 100;
    GuaiCtrl* front = guai({12, 2, 0});
    GuaiCtrl* high = guai({6, 2.6f, 0});
    GuaiCtrl* behind = guai({-1, 0, 0});
    d->doByMSG(4);
    stepSeconds(2.2);
    EXPECT_LT(front->_life_now, 100000);
    EXPECT_DOUBLE_EQ(high->_life_now, 100000);
    EXPECT_DOUBLE_EQ(behind->_life_now, 100000);
}

TEST_F(SkyDragonTest, WaitsWithoutAClipAfterTheSummonUntilAMonsterComes) {
    TianlongCtrl* d = dragon();
    d->canBd2 = true;
    GuaiCtrl* g = guai({3, 0, 0});
    d->bd_sk2_Timer = -1;
    stepSeconds(0.3);
    ASSERT_EQ(d->_state, State::WT_bdSkill2);
    // The monster goes and the lock with it while the summon plays.
    engine().destroy(g->gameObject());
    spm->guaiStructList.clear();
    d->lockHero = nullptr;
    d->ifLockTarget = false;
    stepSeconds(1.5);
    EXPECT_EQ(d->_state, State::Waiting);
    EXPECT_FALSE(d->anim->isPlaying());
    guai({5, 0, 0});
    stepSeconds(0.2);
    EXPECT_NE(d->_state, State::Waiting);
}

TEST_F(SkyDragonTest, NeverWalksBackIntoTheField) {
    TianlongCtrl* d = dragon({sd->warRect_x2() + 1, 0, 0});
    stepSeconds(1);
    EXPECT_EQ(d->_state, State::Idle);
    EXPECT_NEAR(d->transform()->position().x, sd->warRect_x2() + 1, 1e-4);
}

}  // namespace
