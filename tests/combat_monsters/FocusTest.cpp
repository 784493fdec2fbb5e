// Focus counts: a monster's pick sets a unit's count to 1, losing the unit
// lowers it, and every monster death frees every unit on the field.
#include "heroes/HeroBase.h"
#include "heroes/HeroHandlMSG.h"
#include "heroes/HeroMsgTarget.h"
#include "tests/combat_monsters/MonstersFixture.h"

namespace {

// A unit controller that only keeps its focus count.
class FocusUnit : public engine::Behaviour, public HeroMsgTarget {
public:
    int count = 0;
    int heroIns(int which) const override { return which == 2 ? count : 0; }
    void setHeroIns(int which, int num) override {
        if (which == 2) count = num;
        if (which == 1) count += num;
    }
};

}  // namespace

class FocusTest : public MonstersTest {
protected:
    FocusUnit* focusUnit(engine::Vec3 at) {
        engine::GameObject* u = addUnit(at);
        u->addComponent<HeroHandlMSG>();
        return u->addComponent<FocusUnit>();
    }
    GuaiCtrl* started(G kind, engine::Vec3 at) {
        GuaiCtrl* g = spawn(kind, at);
        stepFrames(1);
        g->transform()->setPosition(at);
        return g;
    }
};

TEST_F(FocusTest, ThePickedUnitIsMarkedAndSkippedByTheNextMonster) {
    GuaiCtrl* first = started(G::SlameHg, {5, 1, 0});
    GuaiCtrl* second = started(G::SlameHg, {5, 1, 0});
    GuaiCtrl* boss = started(G::BossFenmo, {5, 1, 0});
    FocusUnit* far = focusUnit({3.8f, 1, 0});
    FocusUnit* near = focusUnit({4.3f, 1, 0});
    EXPECT_EQ(first->getTarget(), near->gameObject());
    EXPECT_EQ(near->count, 1);
    EXPECT_EQ(second->getTarget(), far->gameObject());
    EXPECT_EQ(far->count, 1);
    // Both taken: an ordinary walker finds nothing, the boss still takes one.
    EXPECT_EQ(started(G::SlameLv, {5, 1, 0})->getTarget(), nullptr);
    EXPECT_NE(boss->getTarget(), nullptr);
}

TEST_F(FocusTest, LosingTheUnitLowersItsCount) {
    GuaiCtrl* g = spawn(G::SlameHg, {5, 1, 0});
    FocusUnit* u = focusUnit({4, 1, 0});
    stepSeconds(0.3);
    ASSERT_EQ(g->lockHero.get(), u->gameObject());
    EXPECT_EQ(u->count, 1);
    u->transform()->setPosition({-5, -3, 0});
    stepFrames(2);
    EXPECT_FALSE(g->ifLockTarget);
    EXPECT_EQ(u->count, 0);
}

TEST_F(FocusTest, DeadCastingAndOffFieldUnits) {
    const auto hero = [&](engine::Vec3 at, bool deadNow, bool casting, GameData::NpcTp cls) {
        engine::GameObject* u = addUnit(at);
        auto* h = u->addComponent<HeroBase>();
        h->setEnabled(false);
        h->dead = deadNow;
        h->isMainSking = casting;
        h->npt = cls;
        h->isOnline = true;
        return h;
    };
    GuaiCtrl* walker = started(G::SlameHg, {5, 1, 0});
    HeroBase* dead = hero({4.5f, 1, 0}, true, false, GameData::NpcTp::hero);
    HeroBase* alive = hero({3.5f, 1, 0}, false, false, GameData::NpcTp::bing);
    EXPECT_EQ(walker->getTarget(), alive->gameObject());
    EXPECT_NE(walker->getTarget(), dead->gameObject());

    // The imprisoning caster picks heroes only, and none that is casting.
    spm->heroListOnline.clear();
    GuaiCtrl* caster = started(G::SishenGu, {5, 1, 0});
    hero({4, 1, 0}, false, false, GameData::NpcTp::bing);
    hero({4, 1, 0}, false, true, GameData::NpcTp::hero);
    EXPECT_EQ(caster->getTarget(), nullptr);
    HeroBase* free = hero({4, 1, 0}, false, false, GameData::NpcTp::hero);
    EXPECT_EQ(caster->getTarget(), free->gameObject());

    // A locked unit that leaves the field is dropped (the list would lose it too).
    spm->heroListOnline.clear();
    GuaiCtrl* g = spawn(G::SlameLv, {5, 1, 0});
    HeroBase* u = hero({4, 1, 0}, false, false, GameData::NpcTp::bing);
    stepSeconds(0.3);
    ASSERT_EQ(g->lockHero.get(), u->gameObject());
    u->isOnline = false;
    stepFrames(1);
    EXPECT_FALSE(g->ifLockTarget);
    EXPECT_EQ(g->lockHero.get(), nullptr);
}

TEST_F(FocusTest, APickSetsTheCountToOneInsteadOfAddingToIt) {
    GuaiCtrl* boss = started(G::BossFenmo, {5, 1, 0});
    FocusUnit* u = focusUnit({4.3f, 1, 0});
    u->count = 1;  // already taken by one monster: the boss may still pick it
    EXPECT_EQ(boss->getTarget(), u->gameObject());
    EXPECT_EQ(u->count, 1);
}

TEST_F(FocusTest, AMonsterDeathFreesEveryUnitForTheNextPick) {
    GuaiCtrl* first = started(G::SlameHg, {5, 1, 0});
    GuaiCtrl* second = started(G::SlameHg, {5, 1, 0});
    FocusUnit* near = focusUnit({4.3f, 1, 0});
    FocusUnit* other = focusUnit({-4, -2, 0});  // far away, marked by an earlier lock
    other->count = 1;
    ASSERT_EQ(first->getTarget(), near->gameObject());
    EXPECT_EQ(second->getTarget(), nullptr);
    first->handle_damage(1e9, true, {6, 1, 0});
    EXPECT_EQ(near->count, 0);
    EXPECT_EQ(other->count, 0);
    EXPECT_EQ(second->getTarget(), near->gameObject());
    EXPECT_EQ(near->count, 1);
}

TEST_F(FocusTest, LosingAFreedUnitNeverTakesItsCountBelowZero) {
    GuaiCtrl* g = spawn(G::SlameHg, {5, 1, 0});
    FocusUnit* u = focusUnit({4, 1, 0});
    stepSeconds(0.3);
    ASSERT_EQ(g->lockHero.get(), u->gameObject());
    u->count = 0;  // freed by another monster's death
    u->transform()->setPosition({-5, -3, 0});
    stepFrames(2);
    EXPECT_FALSE(g->ifLockTarget);
    EXPECT_EQ(u->count, 0);
}

// A lane walker that locks a unit in front of it walks up and attacks it.
class WalkerReachTest : public FocusTest, public ::testing::WithParamInterface<GameData::GuaiType> {};

TEST_P(WalkerReachTest, LockedUnitInFrontIsAttacked) {
    GuaiCtrl* g = started(GetParam(), {3, 1, 0});
    FocusUnit* u = focusUnit({1, 1, 0});
    int attacks = 0;
    S before = g->_state;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        stepFrames(1);
        if (g->_state == S::WT_Attack && before != S::WT_Attack) ++attacks;
        before = g->_state;
    }
    EXPECT_GE(attacks, 2);
    EXPECT_EQ(g->lockHero.get(), u->gameObject());
}

INSTANTIATE_TEST_SUITE_P(Kinds, WalkerReachTest,
                         ::testing::Values(GameData::GuaiType::SlameHg, GameData::GuaiType::FengJuRen,
                                           GameData::GuaiType::FengJuRen_dun));
