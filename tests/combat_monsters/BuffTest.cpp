// Monster buffs: replacing, control timers on scaled time, over-time buffs on
// a fixed step per frame (also while paused), speed changes and their end.
#include "tests/combat_monsters/MonstersFixture.h"

namespace {

// The id picks the kind of control: the tests here use 1 for a stun, 4 for fear and 5 for a
// freeze.
BuffBean ctrl(int id, float seconds) {
    BuffBean b;
    b.initCtrl(id, true, seconds);
    return b;
}

// With per false, ins is an absolute amount, with per true a share: 0.4 takes 0.4 off the speed,
// while add and per with 0.5 give 1.5 times the base. once is damage dealt at intake, before the
// first tick. going false applies the effect without a duration.
BuffBean overTime(int id, bool going, float seconds, bool add, bool per, float ins, float tick, int once) {
    BuffBean b;
    b.initIns(id, going, seconds, add, per, ins, tick, once);
    return b;
}

int countId(const GuaiBase& g, int id) {
    int n = 0;
    for (const BuffBean& b : g.lsBuff) n += b.id == id;
    return n;
}

}  // namespace

class BuffTest : public MonstersTest {
protected:
    // The huge life keeps the monster alive through a test, and the one frame lets it start before
    // a buff arrives.
    GuaiCtrl* target(G kind) {
        setTables(10, 100000, 50, 7);
        GuaiCtrl* g = spawn(kind, {5, 1, 0});
        stepFrames(1);
        return g;
    }
};

TEST_F(BuffTest, ASecondStunReplacesTheFirst) {
    GuaiCtrl* g = target(G::SlameHg);
    g->handBuffs(ctrl(1, 3));
    stepSeconds(1);
    // The timer counts up from 0, so the 0 expected after the second stun shows a fresh buff
    // rather than an extended one.
    EXPECT_GT(g->lsBuff.front().timer, 0.9f);
    g->handBuffs(ctrl(1, 3));
    ASSERT_EQ(countId(*g, 1), 1);
    EXPECT_EQ(g->lsBuff.front().timer, 0);
    EXPECT_TRUE(g->isbeCtrl);
    // This is 3.9 s after the first stun, whose own end at 3 s must not free the monster. 0.2 s
    // later the second stun has run 3.1 s.
    stepSeconds(2.9);
    EXPECT_TRUE(g->isbeCtrl);
    stepSeconds(0.2);
    EXPECT_FALSE(g->isbeCtrl);
    EXPECT_EQ(countId(*g, 1), 0);
}

TEST_F(BuffTest, StunnedMonstersDoNotWalk) {
    GuaiCtrl* g = target(G::SlameHg);
    stepSeconds(0.2);
    g->handBuffs(ctrl(1, 1));
    const float x = g->transform()->position().x;
    stepSeconds(0.8);
    EXPECT_FLOAT_EQ(g->transform()->position().x, x);
    stepSeconds(1);
    // Monsters walk toward smaller x, so a lower x means it is walking again.
    EXPECT_LT(g->transform()->position().x, x);
}

TEST_F(BuffTest, BossesRefuseControlButTakeSlows) {
    for (G kind : {G::BossFenmo, G::BossZuandi}) {
        GuaiCtrl* g = target(kind);
        g->handBuffs(ctrl(1, 3));
        g->handBuffs(ctrl(5, 3));
        EXPECT_TRUE(g->lsBuff.empty()) << guaiKindName(kind);
        EXPECT_FALSE(g->isbeCtrl);
        // The slow goes through the same handBuffs call, so the refusal depends on the buff and
        // not on the boss alone.
        g->handBuffs(overTime(17, true, 5, false, false, 0.4f, 0, 0));
        EXPECT_NEAR(g->speed, g->speedStar - 0.4f, 1e-5);
    }
}

TEST_F(BuffTest, PoisonTicksEveryFiftyFramesEvenWhilePaused) {
    GuaiCtrl* g = target(G::SlameHg);
    g->handBuffs(overTime(19, true, 10, false, true, 0.01f, 1, 100));
    g->handBuffs(ctrl(1, 3));
    EXPECT_NEAR(g->_life_begin - g->_life_now, 100, 1e-6);  // the damage at intake
    // The share is a float, and 0.01f is slightly below 0.01. On a life of 100000 that is about
    // 0.00002, more than the tolerance of 1e-6, so the expected value widens the same float.
    const double tick = static_cast<double>(0.01f) * g->_life_begin;
    engine().time().setTimeScale(0);
    // One tick takes 1 s / 0.02 = 50 frames. 49 frames are too few, and 52 are enough.
    stepFrames(49);
    EXPECT_NEAR(g->_life_begin - g->_life_now, 100, 1e-6);
    stepFrames(3);
    EXPECT_NEAR(g->_life_begin - g->_life_now, 100 + tick, 1e-6);
    // The stun's timer stands still at time scale 0.
    for (const BuffBean& b : g->lsBuff) {
        if (b.id == 1) {
            EXPECT_EQ(b.timer, 0);
        }
    }
    // Frame 103 lies past the second tick at about 100 and well before a third at 150.
    stepFrames(51);
    EXPECT_NEAR(g->_life_begin - g->_life_now, 100 + 2 * tick, 1e-6);
    // Ten seconds of fixed steps end it: 500 frames.
    stepFrames(500 - 103 + 2);
    EXPECT_EQ(countId(*g, 19), 0);
    const double after = g->_life_now;
    // 60 frames exceed one tick interval, so a poison still at work would show.
    stepFrames(60);
    EXPECT_EQ(g->_life_now, after);
}

TEST_F(BuffTest, AbsoluteSlowAndItsEnd) {
    GuaiCtrl* g = target(G::SlameHg);
    const float base = g->speedStar;
    g->handBuffs(overTime(17, true, 5, false, false, 0.4f, 0, 0));
    EXPECT_NEAR(g->speed, base - 0.4f, 1e-5);
    stepFrames(251);  // 5 s of fixed 0.02 steps
    EXPECT_EQ(countId(*g, 17), 0);
    EXPECT_FLOAT_EQ(g->speed, base);
}

TEST_F(BuffTest, ASlowNeverTurnsTheMonsterRound) {
    GuaiCtrl* g = target(G::SlameHg);
    // 0.3 - 0.4 would be -0.1, and the speed stops at 0 instead.
    g->speed = 0.3f;
    g->handBuffs(overTime(17, true, 5, false, false, 0.4f, 0, 0));
    EXPECT_EQ(g->speed, 0);
    g->speed = 1;
    // The form without a duration has the same floor: 1 - 1.5 ends at 0.
    g->handBuffs(overTime(17, false, 0, false, false, 1.5f, 0, 0));
    EXPECT_EQ(g->speed, 0);
}

TEST_F(BuffTest, ReplacedSlowGivesItsSpeedBackFirst) {
    GuaiCtrl* g = target(G::SlameHg);
    const float base = g->speedStar;
    g->handBuffs(overTime(17, true, 5, false, false, 0.4f, 0, 0));
    g->handBuffs(overTime(17, true, 5, false, false, 0.4f, 0, 0));
    EXPECT_EQ(countId(*g, 17), 1);
    // Two slows stacked on each other would leave base - 0.8.
    EXPECT_NEAR(g->speed, base - 0.4f, 1e-5);
    g->handBuffs(overTime(17, true, 5, true, true, 0.5f, 0, 0));
    // The share is taken from the restored base, not from the slowed speed.
    EXPECT_NEAR(g->speed, base * 1.5f, 1e-5);
}

TEST_F(BuffTest, ArmourBreakRaisesHeroHitsForItsTime) {
    GuaiCtrl* g = target(G::SlameHg);
    BuffBean b;
    b.initOther(21, true, 3);
    g->handBuffs(b);
    EXPECT_EQ(g->pojia, 1);
    AttackEventArgs e;
    e.hType = GameData::HeroType::Tiejuren;
    e.skill_ID = 1;
    e.skill_damage = 10;
    e.skill_pos = {3, 1, 0};
    g->beDamaged(nullptr, e);
    // 10 raised by a fifth is 12. The second hit adds a plain 10, hence 22 in total below.
    EXPECT_NEAR(g->_life_begin - g->_life_now, 12, 1e-6);
    stepSeconds(3.1);
    EXPECT_EQ(g->pojia, 0);
    g->beDamaged(nullptr, e);
    EXPECT_NEAR(g->_life_begin - g->_life_now, 22, 1e-6);
}

TEST_F(BuffTest, FreezeHoldsTheMonsterAndItsEndFreesIt) {
    GuaiCtrl* g = target(G::SlameHg);
    g->handBuffs(ctrl(5, 1));
    EXPECT_EQ(g->_state, S::Waiting);
    stepSeconds(0.9);
    EXPECT_EQ(g->_state, S::Waiting);
    EXPECT_TRUE(g->isbeCtrl);
    stepSeconds(0.2);
    EXPECT_FALSE(g->isbeCtrl);
    EXPECT_NE(g->_state, S::Waiting);
}

TEST_F(BuffTest, AFrozenBatDiesATenthOfASecondLater) {
    GuaiCtrl* g = target(G::Bianfu);
    g->handBuffs(ctrl(5, 5));
    // For a bat the freeze is not stored as a buff. It sets off a death that comes a moment later,
    // not inside this call.
    EXPECT_TRUE(g->lsBuff.empty());
    EXPECT_FALSE(g->dead);
    stepSeconds(0.15);
    EXPECT_TRUE(g->dead);
}

TEST_F(BuffTest, FearDrivesTheMonsterBackward) {
    GuaiCtrl* g = target(G::SlameHg);
    g->handBuffs(ctrl(4, 1));
    const float x = g->transform()->position().x;
    stepSeconds(0.5);
    EXPECT_GT(g->transform()->position().x, x);
    EXPECT_TRUE(g->istoRight);
}

TEST_F(BuffTest, ShieldBreakAsksForTheUnshieldedGiant) {
    GuaiCtrl* g = target(G::FengJuRen_dun);
    // The Ref turns null when its object is destroyed, so it can be asked after the frame in which
    // g may be gone.
    engine::Ref<engine::GameObject> obj = g->gameObject();
    BuffBean b;
    b.initOther(22, false, 0);
    g->handBuffs(b);
    EXPECT_TRUE(g->lsBuff.empty());
    stepFrames(1);
    // The director replaced it: the shielded giant is gone from the live list.
    EXPECT_FALSE(inLiveList(obj.get()));
}
