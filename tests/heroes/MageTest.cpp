// The mage over the shared controller loop: orbs, volley, aimed orb, heal.
#include <set>

#include "combat/dan_fs.h"
#include "combat/dan_fs_sk.h"
#include "combat/dan_fs_sk2.h"
#include "core/UnitStates.h"
#include "heroes/FashiCtrl.h"
#include "heroes/HeroHandlMSG.h"
#include "tests/heroes/HeroFixture.h"

namespace {

using HT = GameData::HeroType;
using State = GameData::QishiState;

// Watches the mage's orbs as objects and its casts as recorded events, because one cast may send
// out several orbs. The mage() helper puts the passives off and makes both available, whatever the
// hero level. Tests for one passive also put the normal attack off, let the mage lock a monster
// for two frames, and only then make the passive due. The remaining tests cover the engagement
// count, a lock lost in mid-attack, the heal and the approach.
class MageTest : public HeroTest {
protected:
    FashiCtrl* mage(engine::Vec3 at = {0, 0, 0}) {
        FashiCtrl* m = spawn<FashiCtrl>("fashi", at);
        stepFrames(1);
        // Written after the first frame, by which time the mage has set its own timers and passive
        // flags.
        m->bd_sk1_Timer = m->bd_sk2_Timer = 1000;
        m->gong = 100;
        m->canBd1 = m->canBd2 = true;
        return m;
    }
    template <class T> std::set<int> shotsOver(double seconds) {
        // A set of instance ids, looked at in every frame, counts each orb once, even one that is
        // gone before the time is up.
        std::set<int> ids;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            stepFrames(1);
            for (T* s : engine().findObjectsOfType<T>()) ids.insert(s->instanceId());
        }
        return ids;
    }
};

TEST_F(MageTest, PassivesFollowTheHeroLevelExceptInTheFirstBattle) {
    struct Case {
        int lv;
        bool tutorial, bd1, bd2;
    };
    // The first passive opens at level 10 and the second by level 30; in the first battle both are
    // open even at level 1.
    const Case cases[] = {{9, false, false, false}, {10, false, true, false}, {30, false, true, true},
                          {1, true, true, true}};
    for (const Case& c : cases) {
        // Level and battle flag must be in place before the spawn, as the mage works out its flags
        // while starting.
        sd->s_dataObj(HT::Fashi)->hero_lv = c.lv;
        sd->mysaveData.ifTchNe1 = c.tutorial;
        FashiCtrl* m = spawn<FashiCtrl>("fashi", {0, 0, 0});
        stepFrames(1);
        EXPECT_EQ(m->canBd1, c.bd1) << c.lv;
        EXPECT_EQ(m->canBd2, c.bd2) << c.lv;
    }
}

TEST_F(MageTest, StartsEngagedByOne) {
    FashiCtrl* m = mage();
    // Index 2 asks the router for the engagement count.
    EXPECT_EQ(m->getComponent<HeroHandlMSG>()->getHeroIns(2), 1);
    EXPECT_EQ(m->herData, sd->dataObj(HT::Fashi));
}

// The mage starts counted as engaged, so no lane walker picks it until the
// first monster death frees every unit on the field.
TEST_F(MageTest, TheFirstKillMakesTheMageATarget) {
    FashiCtrl* m = mage({4.3f, 1, 0});
    const auto walker = [&](engine::Vec3 at) {
        engine::GameObject* go =
            engine().templates().instantiate(monsterTemplateName(GameData::GuaiType::SlameHg), at);
        auto* g = go->getComponent<GuaiCtrl>();
        // The walker is given its type and then entered in the spawn manager's list, as a monster
        // on the field would be.
        g->initSetByType(static_cast<int>(GameData::GuaiType::SlameHg));
        SpawnManager::GuaiStruct s;
        s.setValue(go, static_cast<int>(GameData::GuaiType::SlameHg));
        spm->guaiStructList.push_back(s);
        return g;
    };
    GuaiCtrl* near = walker({5, 1, 0});
    GuaiCtrl* doomed = walker({8, -2, 0});
    stepFrames(1);
    // Both are put back after the frame, 0.7 apart in one row, so distance cannot be the reason
    // for the missing target.
    near->transform()->setPosition({5, 1, 0});
    m->transform()->setPosition({4.3f, 1, 0});
    EXPECT_EQ(near->getTarget(), nullptr);
    // The kill takes effect within the call: the count drops from 1 to 0 and the walker finds the
    // mage with no frame in between.
    doomed->handle_damage(1e12, true, {9, -2, 0});
    EXPECT_EQ(m->getComponent<HeroHandlMSG>()->getHeroIns(2), 0);
    EXPECT_EQ(near->getTarget(), m->gameObject());
}

TEST_F(MageTest, AttackSendsAHomingOrbAtTheLock) {
    FashiCtrl* m = mage();
    GuaiCtrl* g = guai({8, 1, 0});
    stepSeconds(0.5);
    const auto orbs = engine().findObjectsOfType<dan_fs>();
    ASSERT_EQ(orbs.size(), 1u);
    // The orb holds the monster itself, so it can follow it.
    EXPECT_EQ(orbs[0]->targetObj.get(), g->gameObject());
    ASSERT_TRUE(orbs[0]->args);
    EXPECT_EQ(orbs[0]->args->skill_ID, 1);
    EXPECT_EQ(orbs[0]->args->hType, HT::Fashi);
    EXPECT_EQ(count(HT::Fashi, 1), 1);
    EXPECT_EQ(m->lockPos.x, g->transform()->position().x);
}

TEST_F(MageTest, LockDestroyedDuringTheAttackEndsIt) {
    FashiCtrl* m = mage();
    GuaiCtrl* g = guai({8, 1, 0});
    // Steps to the wind-up, after the lock and before the orb leaves; the assert below catches a
    // mage that has not got there within 60 frames.
    for (int i = 0; i < 60 && m->_state != State::WT_Attack; ++i) stepFrames(1);
    ASSERT_EQ(m->_state, State::WT_Attack);
    engine().destroy(g->gameObject());
    stepSeconds(0.5);
    EXPECT_TRUE(engine().findObjectsOfType<dan_fs>().empty());
    // The cancelled attack leaves neither an orb nor an event.
    EXPECT_EQ(count(HT::Fashi, 1), 0);
}

TEST_F(MageTest, VolleyOfFiveSeekingOrbs) {
    FashiCtrl* m = mage();
    guai({12, 1, 0});
    guai({13, -1, 0});
    // Keeps normal orbs and their events out of the way while the two frames go to locking.
    m->attackTimer = 1000;
    stepFrames(2);
    m->bd_sk1_Timer = -1;
    const std::set<int> ids = shotsOver<dan_fs_sk>(1.2);
    EXPECT_EQ(ids.size(), 5u);
    // Five orbs but one event: the volley is reported per cast, not per orb.
    EXPECT_EQ(count(HT::Fashi, 2), 1);
}

TEST_F(MageTest, PassiveOneWaitsWhileUnavailable) {
    FashiCtrl* m = mage();
    guai({8, 0, 0});
    m->attackTimer = 1000;
    stepFrames(2);
    // The flag is cleared before the timer runs out, so the due passive is found unavailable.
    m->canBd1 = false;
    m->bd_sk1_Timer = -1;
    stepFrames(1);
    // This 1000 was written by the controller, since the test had just put -1 in place of the
    // helper's: an unavailable passive is pushed far off instead of being tried each frame.
    EXPECT_FLOAT_EQ(m->bd_sk1_Timer, 1000);
    EXPECT_NE(m->_state, State::BD_skill1);
}

TEST_F(MageTest, AimedOrbFliesToTheLockedPoint) {
    FashiCtrl* m = mage();
    GuaiCtrl* g = guai({8, 1, 0});
    m->attackTimer = 1000;
    stepFrames(2);
    m->bd_sk2_Timer = -1;
    stepSeconds(0.5);
    const auto orbs = engine().findObjectsOfType<dan_fs_sk2>();
    ASSERT_EQ(orbs.size(), 1u);
    // Unlike the normal orb, this one carries a fixed point, the monster's place when the shot was
    // aimed.
    EXPECT_FLOAT_EQ(orbs[0]->Endpos.x, g->transform()->position().x);
    EXPECT_EQ(orbs[0]->args->skill_ID, 3);
    EXPECT_EQ(count(HT::Fashi, 3), 1);
}

TEST_F(MageTest, MainSkillRaisesTheHealWithItsLevel) {
    FashiCtrl* m = mage();
    m->skLv3 = 5;
    m->getComponent<HeroHandlMSG>()->todoByMSG(4);
    EXPECT_TRUE(m->isMainSking);
    const double t0 = engine().time().time();
    stepSeconds(1.5);
    ASSERT_EQ(count(HT::Fashi, 4), 1);
    // The event carries the main skill's level, which the receiver needs for the strength of the
    // heal.
    EXPECT_EQ(first(4)->lv, 5);
    EXPECT_GT(first(4)->time - t0, 0.3);
    EXPECT_LT(first(4)->time - t0, 0.4);
    EXPECT_FALSE(m->isMainSking);
    EXPECT_EQ(m->_state, State::Idle);
}

TEST_F(MageTest, MonsterStraightAboveIsApproachedVertically) {
    FashiCtrl* m = mage();
    guai({0, 3, 0});
    stepSeconds(0.3);
    // The monster has the mage's own x, so the approach is purely vertical: x stays at 0 while y
    // grows, and nothing is fired on the way.
    EXPECT_NEAR(m->transform()->position().x, 0, 1e-4);
    EXPECT_GT(m->transform()->position().y, 0.3f);
    EXPECT_TRUE(engine().findObjectsOfType<dan_fs>().empty());
}

}  // namespace
