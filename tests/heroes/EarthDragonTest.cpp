// The earth dragon over the shared loop: the horn charge, the defence boost,
// the vortex of its main skill, its walk back and the targets it lets go.
#include "core/UnitStates.h"
#include "heroes/DilongCtrl.h"
#include "heroes/HeroHandlMSG.h"
#include "heroes/xuanwo_bao.h"
#include "heroes/xuanwo_fang.h"
#include "heroes/xuanwo_shou.h"
#include "tests/heroes/DragonFixture.h"

namespace {

using HT = GameData::HeroType;
using State = GameData::QishiState;

class EarthDragonTest : public DragonTest {
protected:
    // Passes false for the hub, so skill events are recorded in the events list but never reach
    // the director. What the monsters suffer in these tests therefore comes from the dragon and
    // its effects themselves.
    DilongCtrl* dragon(engine::Vec3 at = {0, 0, 0}) { return hero<DilongCtrl>("dilong", at, false); }
};

// A passive starts when it is unlocked and its timer is below zero, which is how the tests here
// set one off.
TEST_F(EarthDragonTest, ChargeRunsItsLengthAndHitsEachMonsterOnce) {
    DilongCtrl* d = dragon();
    d->canBd2 = true;
    // A long attack pause keeps ordinary blows out of the hit counts.
    d->attackCd = 100;
    GuaiCtrl* first = guai({1, 0, 0});
    GuaiCtrl* mid = guai({2.5f, 0.6f, 0});
    GuaiCtrl* late = guai({4.5f, -0.5f, 0});
    // Beyond the end of the charge, so its count must stay 0.
    GuaiCtrl* past = guai({6.2f, 0, 0});
    d->bd_sk2_Timer = -1;
    // 0.35 s is 21 frames, enough for the charge to be over.
    std::vector<int> hits = hitCounts({first, mid, late, past}, 0.35);
    EXPECT_NE(d->_state, State::WT_bdSkill2);
    // Just past 4.5 units; then it walks back to its target.
    EXPECT_GT(d->transform()->position().x, 4.5f);
    EXPECT_LT(d->transform()->position().x, 4.5f + 0.45f);
    // Counting goes on during the walk back: a second hit on the way would turn a 1 into a 2.
    const std::vector<int> after = hitCounts({first, mid, late, past}, 0.5);
    for (std::size_t i = 0; i < hits.size(); ++i) hits[i] += after[i];
    EXPECT_EQ(hits, (std::vector<int>{1, 1, 1, 0}));
    // One event for the whole charge, however many monsters it struck.
    EXPECT_EQ(count(HT::Dilong, 31), 1);

    // The next charge starts with an empty list and walks back the other way.
    d->heroDir = {-1, 0, 0};
    d->bd_sk2_Timer = -1;
    const std::vector<int> again = hitCounts({first, mid, late, past}, 0.8);
    // This monster was already struck by the first charge, so a new hit shows that the list of
    // those struck was emptied.
    EXPECT_EQ(again[2], 1);
}

TEST_F(EarthDragonTest, DefenceBoostAtItsMomentAndHealsOnlyBetweenLevels4And6) {
    struct Case {
        int lv;
        bool heals;
    };
    for (const Case c : {Case{3, false}, Case{5, true}, Case{7, false}}) {
        // first(2) returns the oldest matching event, so events of the previous level must be
        // gone.
        events.clear();
        DilongCtrl* d = dragon();
        d->canBd1 = true;
        d->skLv1 = c.lv;
        d->_life_begin = 1000;
        d->_life_now = 500;
        GuaiCtrl* g = guai({0.9f, 0, 0});
        d->bd_sk1_Timer = -1;
        // The 20 % heal passes on some draws: give it several casts.
        bool healed = false;
        // Levels 3 and 7 run all 25 casts without a heal; level 5 stops at the first one, which is
        // why life below is 500 plus a single 50.
        for (int cast = 0; cast < 25 && !healed; ++cast) {
            d->bd_sk1_Timer = -1;
            // Holds back the ordinary attack for the length of the cast.
            d->attackTimer = 1000;
            const double life = d->_life_now;
            stepSeconds(1.1);
            healed = d->_life_now > life;
        }
        EXPECT_EQ(healed, c.heals) << c.lv;
        if (healed) {
            EXPECT_NEAR(d->_life_now, 550, 1e-6);
        }
        ASSERT_NE(first(2), nullptr);
        EXPECT_EQ(first(2)->lv, c.lv);
        engine().destroy(g->gameObject());
        engine().destroy(d->gameObject());
        // The lists are filled by hand in the fixture and the director is switched off, so
        // destroyed units have to be taken out here before the next level.
        spm->guaiStructList.clear();
        spm->heroListOnline.clear();
        stepFrames(1);
    }
}

TEST_F(EarthDragonTest, MainSkillThrowsTheVortexThreeUnitsAheadEvenWithNobodyThere) {
    for (const bool right : {true, false}) {
        DilongCtrl* d = dragon({2, 1, 0});
        d->heroDir = {right ? 1.f : -1.f, 0, 0};
        // Message 4 starts the main skill at once: the state is checked before any frame has run.
        d->getComponent<HeroHandlMSG>()->todoByMSG(4);
        EXPECT_EQ(d->_state, State::Skill_2);
        engine::GameObject* placed = nullptr;
        // Waits up to 90 frames and leaves on the frame the vortex appears, so its place is read
        // before anything else happens to it.
        for (int f = 0; f < 90 && !placed; ++f) {
            stepFrames(1);
            const auto fang = engine().findObjectsOfType<xuanwo_fang>();
            if (!fang.empty()) placed = fang.front()->gameObject();
        }
        ASSERT_NE(placed, nullptr);
        // From x = 2 three units ahead is 5 facing right and -1 facing left.
        EXPECT_NEAR(placed->transform()->position().x, right ? 5.f : -1.f, 0.01f);
        EXPECT_NEAR(placed->transform()->position().y, 1, 0.05f);
        EXPECT_EQ(placed->getComponent<xuanwo_fang>()->args->skill_ID, 4);
        stepSeconds(1.5);
        EXPECT_FALSE(d->isMainSking);
        EXPECT_EQ(d->_state, State::Idle);
        // Two more seconds let the later stages play out; none of their objects may be left
        // behind.
        stepSeconds(2);
        EXPECT_TRUE(engine().findObjectsOfType<xuanwo_shou>().empty());
        EXPECT_TRUE(engine().findObjectsOfType<xuanwo_bao>().empty());
        engine().destroy(d->gameObject());
        spm->heroListOnline.clear();
        stepFrames(1);
    }
}

TEST_F(EarthDragonTest, VortexPullsWithinSixAtHalfASecondAndBurstsWithinFour) {
    GuaiCtrl* in = guai({5, 0, 0});     // 5 from the centre: pulled
    GuaiCtrl* out = guai({6.5f, 0, 0});  // 6.5: left alone
    engine::GameObject* v = EffectManager::Instance->getEffct(3);
    v->transform()->setPosition({0, 0, 0});
    // The record puts the caster at -3 facing right, so the vortex at 0 lies the usual three units
    // ahead.
    v->getComponent<xuanwo_fang>()->args = record(HT::Dilong, 4, {-3, 0, 0});
    // 0.45 s is just before the pull, and the next 0.1 s carries the time across it.
    stepSeconds(0.45);
    EXPECT_NEAR(in->transform()->position().x, 5, 1e-4);
    stepSeconds(0.1);
    EXPECT_LT(CommonSet::GetDistance(in->transform()->position(), {0, 0, 0}), 1.5f);
    EXPECT_NEAR(out->transform()->position().x, 6.5f, 1e-4);
    // A monster that walks in after the pull is not pulled, but bursts within 4.
    GuaiCtrl* late = guai({3, 0, 0});
    // Stands at 4.5, inside the pull's range but too late for it and outside the burst's, so it
    // loses nothing.
    GuaiCtrl* far = guai({4.5f, 0, 0});
    stepSeconds(0.6);
    // Began at 5, out of the burst's range, and is hurt only because the pull brought it near the
    // centre first.
    EXPECT_LT(in->_life_now, 100000);
    EXPECT_LT(late->_life_now, 100000);
    EXPECT_DOUBLE_EQ(far->_life_now, 100000);
    EXPECT_DOUBLE_EQ(out->_life_now, 100000);
    // The burst drew them to the centre where the placer stood.
    EXPECT_NEAR(late->transform()->position().x, 0, 1e-4);
}

TEST_F(EarthDragonTest, SuctionClipOutlastsThePull) {
    engine::GameObject* s = EffectManager::Instance->getEffct(4);
    EXPECT_GT(s->getComponent<engine::SkeletonAnimation>()->durationOf("Sprite"), 0.5);
}

TEST_F(EarthDragonTest, WalksBackToItsOwnPoints) {
    // Starts one unit outside each end of the field. From the right end it walks to 9.5, from the
    // left to -5.5, and then idles.
    for (const float x : {sd->warRect_x2() + 1, sd->warRect_x1() - 1}) {
        DilongCtrl* d = dragon({x, 0.5f, 0});
        EXPECT_EQ(d->_state, State::SeletGo);
        stepSeconds(3.5);
        EXPECT_NEAR(d->transform()->position().x, x > 0 ? 9.5f : -5.5f, 0.11f);
        EXPECT_EQ(d->_state, State::Idle);
        engine().destroy(d->gameObject());
        spm->heroListOnline.clear();
        stepFrames(1);
    }
}

TEST_F(EarthDragonTest, LetsATargetOutsideTheFieldGoEvenDuringTheBoost) {
    DilongCtrl* d = dragon({sd->warRect_x2() - 1.5f, 0, 0});
    d->canBd1 = true;
    // The monster is 0.9 from the dragon and still inside the edge, near enough to be locked as a
    // target.
    GuaiCtrl* g = guai({sd->warRect_x2() - 0.6f, 0, 0});
    d->bd_sk1_Timer = -1;
    stepSeconds(0.2);
    // These two stop the test unless the boost is running with a target locked; otherwise the
    // release below would prove nothing.
    ASSERT_EQ(d->_state, State::WT_bdSkill1);
    ASSERT_TRUE(d->ifLockTarget);
    // The monster's own controller is off, so it is moved by hand; one frame must be enough to
    // drop it.
    g->transform()->setPosition({sd->warRect_x2() + 0.5f, 0, 0});
    stepFrames(1);
    EXPECT_FALSE(d->ifLockTarget);
    EXPECT_EQ(d->_state, State::Idle);
}

TEST_F(EarthDragonTest, PassiveNotUnlockedIsPutOffForTheBattle) {
    DilongCtrl* d = dragon();
    d->canBd1 = false;
    guai({0.9f, 0, 0});
    d->bd_sk1_Timer = -1;
    stepFrames(3);
    // The due timer has been set far ahead again, so the locked passive is not tried on every
    // frame.
    EXPECT_GT(d->bd_sk1_Timer, 999);
    EXPECT_NE(d->_state, State::WT_bdSkill1);
}

}  // namespace
