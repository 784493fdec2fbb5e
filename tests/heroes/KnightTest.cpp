// The knight over the shared controller loop: attacks, passives, main skill, taps.
#include "core/UnitStates.h"
#include "heroes/HeroHandlMSG.h"
#include "heroes/QishiCtrl.h"
#include "heroes/zhaohuan.h"
#include "tests/heroes/HeroFixture.h"

namespace {

using HT = GameData::HeroType;
using State = GameData::QishiState;

// Drives a knight frame by frame and reads the outcome from the recorded skill events, the
// monsters' life and the knight's own state. The knight() helper puts both passives far off, so a
// test sees only the attacks or skills it asks for. A passive is set off by making its timer
// negative, the main skill by message 4, and selection and switching by taps at screen points.
// Times are checked as windows, since things happen on whole frames.
class KnightTest : public HeroTest {
protected:
    // A knight on the field with both passives put off unless a test wants them.
    QishiCtrl* knight(engine::Vec3 at = {0, 0, 0}) {
        QishiCtrl* k = spawn<QishiCtrl>("qishi", at);
        // This frame has to come before the timers are written: a fresh knight starts its passives
        // on full cooldown, which would otherwise replace the 1000.
        stepFrames(1);
        k->bd_sk1_Timer = k->bd_sk2_Timer = 1000;
        k->Selected = false;
        k->gong = 100;
        return k;
    }
    // Scaled times at which the monster lost life, over `seconds`.
    std::vector<double> hitTimes(GuaiCtrl* g, double seconds) {
        std::vector<double> out;
        double last = g->_life_now;
        // 60 frames make a second, with any fraction cut off: 3.2 seconds are 192 frames.
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            stepFrames(1);
            // Only a loss counts, and two hits within one frame give a single entry.
            if (g->_life_now < last) out.push_back(engine().time().time());
            // Refreshed in every frame, so a rise in life would not hide the next hit.
            last = g->_life_now;
        }
        return out;
    }
};

TEST_F(KnightTest, StrikesAboutEveryAttackInterval) {
    QishiCtrl* k = knight();
    GuaiCtrl* g = guai({0.8f, 0, 0});
    const std::vector<double> hits = hitTimes(g, 3.2);
    ASSERT_GE(hits.size(), 4u);
    for (std::size_t i = 1; i < hits.size(); ++i) {
        // The gap may exceed the interval by less than 0.1 s, six frames, but may never fall short
        // of it.
        EXPECT_GE(hits[i] - hits[i - 1], k->attackCd) << i;
        EXPECT_LT(hits[i] - hits[i - 1], k->attackCd + 0.1) << i;
    }
    EXPECT_EQ(count(HT::Qishi, 1), 0);  // the normal strike goes straight to the monster
}

TEST_F(KnightTest, ChasesThenClosesVerticallyThenStrikes) {
    QishiCtrl* k = knight();
    GuaiCtrl* g = guai({3, 0.5f, 0});
    stepSeconds(0.3);
    // The sideways run comes first: 0.3 s in, the knight is well on its way to the monster's x and
    // holds the lock.
    EXPECT_GT(k->transform()->position().x, 0.5f);
    EXPECT_EQ(k->lockHero.get(), g->gameObject());
    stepSeconds(1.5);
    // By the time life has been lost, the knight has also moved up to the monster's row at 0.5.
    EXPECT_NEAR(k->transform()->position().y, 0.5f, 0.05f);
    EXPECT_LT(g->_life_now, 100000);
}

TEST_F(KnightTest, TargetExactlyAtRangeIsChasedNotHit) {
    QishiCtrl* k = knight();
    // The reach is a strict limit: at a distance of exactly 1.1 the monster still counts as out of
    // range.
    GuaiCtrl* g = guai({1.1f, 0, 0});
    stepFrames(1);  // locks
    ASSERT_EQ(k->lockHero.get(), g->gameObject());
    stepFrames(1);  // steps closer instead of striking
    EXPECT_EQ(k->_state, State::Move);
    EXPECT_GT(k->transform()->position().x, 0);
    EXPECT_DOUBLE_EQ(g->_life_now, 100000);
}

TEST_F(KnightTest, PassivesStartOnCooldownAndWaveComesFirst) {
    QishiCtrl* k = spawn<QishiCtrl>("qishi", {0, 0, 0});
    stepFrames(1);
    // One frame after the start, one frame's time is already gone from the full cooldown.
    EXPECT_FLOAT_EQ(k->bd_sk1_Timer, k->bd_sk1_CD - static_cast<float>(kFrame));
    // Equal cooldowns and timers make both passives due together, so the order in which the
    // controller tries them decides.
    k->bd_sk1_CD = k->bd_sk2_CD = 2;
    k->bd_sk1_Timer = k->bd_sk2_Timer = 2;
    guai({0.8f, 0, 0});
    stepSeconds(1.9);
    EXPECT_EQ(count(HT::Qishi, 2), 0);
    EXPECT_EQ(count(HT::Qishi, 3), 0);
    stepSeconds(2);
    ASSERT_EQ(count(HT::Qishi, 2), 1);
    // The wave is reported 0.76 s into its move, so not before 2.76 s; an attack already under way
    // may delay it to just under 3.46 s.
    EXPECT_GE(first(2)->time, 2 + 0.76);
    EXPECT_LT(first(2)->time, 2 + 0.76 + 0.7);  // at most one attack in between
}

TEST_F(KnightTest, DashHitsAndRunsItsLength) {
    struct Case {
        int lv;
        bool hold;
    };
    // Level 6 and level 7 lie on either side of the step at which the dash gains its extra event,
    // number 6.
    for (const Case c : {Case{6, false}, Case{7, true}}) {
        events.clear();
        QishiCtrl* k = knight({-3, 0, 0});
        k->skLv1 = c.lv;
        guai({-2.3f, 0, 0});
        // A timer below zero makes the passive due at the next frame.
        k->bd_sk1_Timer = -1;
        // Brackets the hit: nothing after 0.44 s, exactly one event after 0.49 s.
        stepSeconds(0.44);
        EXPECT_EQ(count(HT::Qishi, 3), 0);
        stepSeconds(0.05);
        EXPECT_EQ(count(HT::Qishi, 3), 1);
        stepSeconds(0.35);
        EXPECT_NEAR(k->transform()->position().x, -3 + k->tuciLen, 0.4f) << c.lv;
        stepSeconds(1.5);
        EXPECT_EQ(count(HT::Qishi, 6), c.hold ? 1 : 0) << c.lv;
        EXPECT_FALSE(k->isMainSking);
        // The round is cleared by hand, objects and lists both, or the second knight could lock a
        // monster left from the first. The closing frame lets the engine carry out the requested
        // destructions.
        for (auto& g : spm->guaiStructList) engine().destroy(g.obj.get());
        spm->guaiStructList.clear();
        engine().destroy(k->gameObject());
        spm->heroListOnline.clear();
        stepFrames(1);
    }
}

TEST_F(KnightTest, MainSkillLeapsAndStrikesInvulnerable) {
    QishiCtrl* k = knight();
    guai({4, 1, 0});
    guai({6, -1, 0});
    // Goes through the router component; the next test calls doByMSG on the controller itself.
    k->getComponent<HeroHandlMSG>()->todoByMSG(4);
    EXPECT_TRUE(k->isMainSking);
    EXPECT_TRUE(k->isGod);
    EXPECT_FLOAT_EQ(k->mainSkillTimer, 25);
    const double t0 = engine().time().time();
    stepSeconds(2);
    ASSERT_EQ(count(HT::Qishi, 4), 1);
    const double at = first(4)->time - t0;
    // 0.66 / 1.1 is 0.6 s, and 0.65 more puts the strike between 1.25 and 1.35 s after the
    // message.
    EXPECT_GT(at, 0.66 / 1.1 + 0.65);
    EXPECT_LT(at, 0.66 / 1.1 + 0.65 + 0.1);
    EXPECT_FALSE(k->isGod);
    EXPECT_FALSE(k->isMainSking);
    // The knight comes down beside the monster at x 4, not the one at x 6.
    EXPECT_NEAR(k->transform()->position().x, 3.8f, 0.5f);
}

TEST_F(KnightTest, MainSkillWithoutMonstersStaysAndStillStrikes) {
    QishiCtrl* k = knight({1, 0, 0});
    k->doByMSG(4);
    stepSeconds(2);
    EXPECT_EQ(count(HT::Qishi, 4), 1);
    // With nobody to leap at, the strike is still reported once and the place is kept.
    EXPECT_NEAR(k->transform()->position().x, 1, 1e-4);
}

TEST_F(KnightTest, TapSelectsOnceAndGroundSendsIt) {
    QishiCtrl* k = knight();
    tapAt(screenOf({5, 2, 0}));  // nothing selected: the ground does nothing
    EXPECT_EQ(k->_state, State::Idle);
    // A point 0.6 above the knight's position lies on its body, so this tap selects instead of
    // sending.
    tapAt(screenOf({0, 0.6f, 0}));
    EXPECT_TRUE(k->Selected);
    EXPECT_EQ(count(HT::Qishi, 5), 1);
    EXPECT_EQ(sd->selHero, static_cast<int>(HT::Qishi));
    ASSERT_TRUE(k->changeHero);
    EXPECT_TRUE(k->changeHero->activeSelf());
    stepFrames(2);
    // A tap on a knight already selected keeps the selection but reports no second event 5.
    tapAt(screenOf({0, 0.6f, 0}));
    EXPECT_EQ(count(HT::Qishi, 5), 1);
    EXPECT_TRUE(k->Selected);
    tapAt(screenOf({3, 2, 0}));
    EXPECT_EQ(k->_state, State::SeletGo);
    stepSeconds(1.5);
    EXPECT_NEAR(k->transform()->position().x, 3, 0.11f);
    EXPECT_NEAR(k->transform()->position().y, 2, 0.11f);
    stepSeconds(0.4);
    EXPECT_EQ(k->_state, State::Idle);
    // About 4.9 s after the selecting tap the switch buttons are hidden again.
    stepSeconds(3);
    EXPECT_FALSE(k->changeHero->activeSelf());
}

TEST_F(KnightTest, SwitchButtonsCostAndRespectLocks) {
    QishiCtrl* k = knight();
    // Dilong is the kind behind the left button. Its lock is set before the tap that opens the
    // buttons, so lfLock shows at once.
    sd->s_dataObj(HT::Dilong)->unLock = false;
    tapAt(screenOf({0, 0.6f, 0}));
    ASSERT_TRUE(k->changeHero->activeSelf());
    EXPECT_TRUE(k->lfLock->activeSelf());
    // Read while the buttons are open and the knight stands still, then used for all three taps.
    const engine::Vec3 left = k->leftHero->transform()->position();
    sd->zhaoGold = 100;
    tapAt(screenOf(left));
    EXPECT_EQ(sd->zhaoGold, 100);
    EXPECT_TRUE(k->isOnline);
    sd->s_dataObj(HT::Dilong)->unLock = true;
    // The price is 50: a tap with 49 changes nothing, and one with exactly 50 goes through and
    // leaves 0.
    sd->zhaoGold = 49;
    tapAt(screenOf(left));
    EXPECT_EQ(sd->zhaoGold, 49);
    EXPECT_TRUE(k->isOnline);
    sd->zhaoGold = 50;
    tapAt(screenOf(left));
    EXPECT_EQ(sd->zhaoGold, 0);
    EXPECT_FALSE(k->isOnline);
    // A replaced knight is parked at x -15 and leaves the online list at once, while one portal
    // stands for the newcomer.
    EXPECT_NEAR(k->transform()->position().x, -15, 1e-4);
    EXPECT_EQ(engine().findObjectsOfType<zhaohuan>().size(), 1u);
    EXPECT_TRUE(spm->heroListOnline.empty());
}

TEST_F(KnightTest, WalksBackIntoTheField) {
    // Starts one unit past the right edge; the frame inside knight() is enough to turn it back.
    QishiCtrl* k = knight({sd->warRect_x2() + 1, 0, 0});
    EXPECT_EQ(k->_state, State::SeletGo) << static_cast<int>(k->_state);
    EXPECT_TRUE(k->ifAdaptPos);
    stepSeconds(1);
    // The goal lies half a unit inside the edge, so the walk covers 1.5 units.
    EXPECT_NEAR(k->transform()->position().x, sd->warRect_x2() - 0.5f, 0.11f);
    EXPECT_EQ(k->_state, State::Idle);
}

TEST_F(KnightTest, DeathStepsLeaveTheListAndPark) {
    QishiCtrl* k = knight();
    // Far more than the knight's life, so one hit kills whatever reduces it.
    k->handle_damage(1000000);
    stepFrames(2);
    // It leaves the list within two frames, long before the death steps are over, so it no longer
    // counts as a hero on the field.
    EXPECT_TRUE(spm->heroListOnline.empty());
    stepSeconds(1.2);
    EXPECT_EQ(k->deadStep, 5);
    stepSeconds(2.1);
    // A dead knight ends at x -20, not at the -15 of a knight that was switched out.
    EXPECT_NEAR(k->transform()->position().x, -20, 1e-4);
}

}  // namespace
