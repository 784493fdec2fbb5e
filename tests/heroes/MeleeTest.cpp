// The melee heroes over the shared loop: the iron giant's falling balls, the
// lancer's flurry and dragon stab, the heavy sword's charges and holy shield.
#include <vector>

#include "core/UnitStates.h"
#include "heroes/HeroCtrl.h"
#include "heroes/HeroHandlMSG.h"
#include "heroes/YuanguCtrl.h"
#include "heroes/Zhongjian.h"
#include "heroes/tieqiu.h"
#include "tests/heroes/HeroFixture.h"

namespace {

using HT = GameData::HeroType;
using State = GameData::QishiState;

// Follows three heroes through the shared loop and checks the moves that set them apart. The
// hero() helper puts the passives off but makes them available; a test then sets bd_sk1_Timer to
// -1 to start the first one, or sends message 4 for the main skill. Falling balls are separate
// objects, so ballsOver() looks for them frame by frame, while stabs, blows and rallies are read
// from the recorded events. Start times are taken once the move has begun, so locking does not
// blur the intervals.
class MeleeTest : public HeroTest {
protected:
    template <class T> T* hero(const std::string& tmpl, engine::Vec3 at = {0, 0, 0}) {
        T* h = spawn<T>(tmpl, at);
        stepFrames(1);
        // Comes after the first frame, in which the controller sets up its own timers and flags.
        h->bd_sk1_Timer = h->bd_sk2_Timer = 1000;
        h->canBd1 = h->canBd2 = true;
        return h;
    }
    // A ball as it was in the first frame that showed it, before it has fallen far.
    struct Ball {
        double t;
        float x;
        float endX;
        float speed;
        int skill;
    };
    std::vector<Ball> ballsOver(double seconds) {
        std::vector<Ball> out;
        // Instance ids already recorded; without them a ball would be entered again in every frame
        // it lives.
        std::vector<int> seen;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            stepFrames(1);
            for (engine::GameObject* go : engine().rootObjects()) {
                if (go->name() != "_tieqiu" || std::find(seen.begin(), seen.end(), go->instanceId()) != seen.end())
                    continue;
                seen.push_back(go->instanceId());
                auto* q = go->getComponent<tieqiu>();
                // The fallback values make a ball without its component or arguments fail the
                // comparisons instead of being read through a null pointer.
                out.push_back({engine().time().timeExact(), go->transform()->position().x, q ? q->endPos.x : -99,
                               q ? q->speed : 0, q && q->args ? q->args->skill_ID : 0});
            }
        }
        return out;
    }
    double now() { return engine().time().timeExact(); }
};

TEST_F(MeleeTest, IronGiantDropsFiveBallsOnTwoMonstersInTurnAtLevelFive) {
    HeroCtrl* g = hero<HeroCtrl>("tieJuren");
    g->skLv1 = 5;
    guai({1, 0, 0});
    guai({3, 1, 0});
    g->bd_sk1_Timer = -1;
    stepFrames(3);  // lock, choose, start
    ASSERT_TRUE(g->ifLockTarget);
    ASSERT_EQ(g->_state, State::WT_bd_sk1_before);
    // The move began during the last of the three frames, so its start is one frame back.
    const double start = now() - kFrame;
    const std::vector<Ball> balls = ballsOver(3.5);
    ASSERT_EQ(balls.size(), 5u);
    // Each ball starts 1.5 left of its monster: -0.5 for the one at x 1 and 1.5 for the one at x
    // 3. It ends at the monster's own x, and the targets alternate.
    const float xs[] = {-0.5f, 1.5f, -0.5f, 1.5f, -0.5f};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(balls[i].x, xs[i], 1e-4) << i;
        EXPECT_NEAR(balls[i].endX, xs[i] + 1.5f, 1e-4) << i;
        EXPECT_FLOAT_EQ(balls[i].speed, 10);
        EXPECT_EQ(balls[i].skill, 2);
        // After the wind-up one ball comes every 0.5 s: the first 0.5 s and the fifth 2.5 s later,
        // give or take three frames.
        EXPECT_NEAR(balls[i].t - start, g->ka_bd1_CD + 0.5 * static_cast<double>(i + 1), 0.05) << i;
    }
}

TEST_F(MeleeTest, MeleeHeroLocksNothingWhenNoMonsterQualifies) {
    HeroCtrl* g = hero<HeroCtrl>("tieJuren");
    GuaiCtrl* down = guai({1, 0, 0});
    // A monster that is down does not qualify, even when it stands close by and is the only one.
    down->ifDown = true;
    stepSeconds(0.5);
    EXPECT_FALSE(g->ifLockTarget);
    EXPECT_EQ(g->lockHero.get(), nullptr);
}

TEST_F(MeleeTest, IronGiantOrdersNoBallWithoutALock) {
    HeroCtrl* g = hero<HeroCtrl>("tieJuren");
    GuaiCtrl* m = guai({1, 0, 0});
    stepFrames(2);
    ASSERT_TRUE(g->ifLockTarget);
    // The monster must leave both the list and the engine; the frame after that lets the hero
    // notice that its lock is gone.
    spm->guaiStructList.clear();
    engine().destroy(m->gameObject());
    stepFrames(1);
    // Called directly, past the controller's choice of move, to reach the order itself without a
    // target.
    g->castBd_1(4);
    EXPECT_TRUE(ballsOver(3).empty());
}

TEST_F(MeleeTest, LancerFlurryStabsFiveTimesAFifthOfASecondApart) {
    YuanguCtrl* l = hero<YuanguCtrl>("yuanGu");
    guai({1, 0, 0});
    l->bd_sk1_Timer = -1;
    stepFrames(3);
    ASSERT_TRUE(l->ifLockTarget);
    ASSERT_EQ(l->_state, State::WT_bdSkill1);
    const double start = now();
    stepSeconds(1.5);
    std::vector<double> stabs;
    // Normal strikes land in the same list, so only skill 2 of the lancer is kept.
    for (const Event& e : events)
        if (e.ht == HT::Yuangu && e.skill == 2) stabs.push_back(e.time - start);
    ASSERT_EQ(stabs.size(), 5u);
    // A stab once more than 0.2 s have gone by: every 13th frame at 60 frames a second.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(stabs[i], 0.25 + (0.2 + kFrame) * static_cast<double>(i), 0.03) << i;
}

TEST_F(MeleeTest, LancerDragonStabLandsLeftOfTheLeftmostMonster) {
    YuanguCtrl* l = hero<YuanguCtrl>("yuanGu", {-2, 0, 0});
    // The leftmost monster is the second in the list, so neither list order nor the first entry
    // would give the right answer.
    guai({12, 1, 0});
    guai({4, -1, 0});
    guai({6, 2, 0});
    l->getComponent<HeroHandlMSG>()->todoByMSG(4);
    stepSeconds(2);
    EXPECT_FLOAT_EQ(l->transform()->position().y, 100) << "out of sight";
    stepSeconds(1.2);
    // The landing point is 0.1 left of the monster at (4, -1) and in its row.
    EXPECT_NEAR(l->transform()->position().x, 3.9f, 1e-4);
    EXPECT_NEAR(l->transform()->position().y, -1, 1e-4);
    stepSeconds(1);
    EXPECT_EQ(count(HT::Yuangu, 4), 1);
    EXPECT_FALSE(l->isMainSking);
}

TEST_F(MeleeTest, LancerDragonStabWithNoMonsterLandsWhereItTookOff) {
    YuanguCtrl* l = hero<YuanguCtrl>("yuanGu", {-2, 0.5f, 0});
    l->getComponent<HeroHandlMSG>()->todoByMSG(4);
    // Enough time for the whole skill, which shows the lancer out of sight at 2 s and down again
    // by 3.2 s in the test before.
    stepSeconds(4.5);
    EXPECT_NEAR(l->transform()->position().x, -2, 1e-4);
    EXPECT_NEAR(l->transform()->position().y, 0.5f, 1e-4);
    EXPECT_FALSE(l->isMainSking);
}

TEST_F(MeleeTest, HeavySwordRallySetsItsChargesAndBlowsSpendThem) {
    Zhongjian* z = hero<Zhongjian>("zhongjian");
    z->skLv1 = 7;
    // A rest of 3 tells the two rules apart: setting gives 8, adding would give 11.
    z->jianqiZJ = 3;
    guai({1, 0, 0});
    z->bd_sk1_Timer = -1;
    // Stops in the frame of the rally, before a blow can spend a charge.
    for (int i = 0; i < 90 && count(HT::Zhongjian, 2) == 0; ++i) stepFrames(1);
    ASSERT_TRUE(z->ifLockTarget);
    ASSERT_EQ(count(HT::Zhongjian, 2), 1);
    EXPECT_EQ(first(2)->lv, 7);
    EXPECT_EQ(z->jianqiZJ, 8) << "set, not added";
    // From here on the list holds only what happens after the rally, so the number of blows can be
    // subtracted from 8.
    events.clear();
    stepSeconds(2);
    EXPECT_GE(count(HT::Zhongjian, 1), 1);
    // Each blow costs one charge: after three blows 5 would be left.
    EXPECT_EQ(z->jianqiZJ, 8 - count(HT::Zhongjian, 1));
    EXPECT_GE(objectsNamed("jianqi"), 1);

    // A second heavy sword with a monster of its own, three rows up and away from the first pair.
    Zhongjian* low = hero<Zhongjian>("zhongjian", {0, 3, 0});
    low->skLv1 = 3;
    guai({1, 3, 0});
    low->bd_sk1_Timer = -1;
    stepSeconds(1.5);
    ASSERT_EQ(count(HT::Zhongjian, 2), 1);
    EXPECT_EQ(low->jianqiZJ, 0) << "no charges below level 4";
}

TEST_F(MeleeTest, HeavySwordHolyShieldLastsByItsMainSkillLevel) {
    Zhongjian* z = hero<Zhongjian>("zhongjian");
    // The shield's length is read from the saved hero data, so the level is set there and not on
    // the controller.
    sd->s_dataObj(HT::Zhongjian)->skill_3_lv = 3;
    // Also hands each skill event to the spawn manager, so that the skill takes effect besides
    // being recorded.
    z->OnDamagedHandler.subscribe([this](engine::GameObject* s, const std::shared_ptr<AttackEventArgs>& e) {
        spm->receiveSkillMessage(s, e);
    });
    z->getComponent<HeroHandlMSG>()->todoByMSG(4);
    ASSERT_TRUE(z->isMainSking);
    // The shield's time runs from this event, not from the message that started the skill.
    for (int i = 0; i < 60 && count(HT::Zhongjian, 4) == 0; ++i) stepFrames(1);
    ASSERT_EQ(count(HT::Zhongjian, 4), 1);
    EXPECT_TRUE(z->isGod);
    // 2.5 + 0.5 * 3 is 4 s: still shielded at 3.9 s, no longer at 4.1 s.
    stepSeconds(2.5 + 0.5 * 3 - 0.1);
    EXPECT_TRUE(z->isGod);
    stepSeconds(0.2);
    EXPECT_FALSE(z->isGod);
}

}  // namespace
