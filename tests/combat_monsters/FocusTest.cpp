// Focus counts: monsters raise a unit's count when they pick it and lower it
// when they lose it, through the unit's router.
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
