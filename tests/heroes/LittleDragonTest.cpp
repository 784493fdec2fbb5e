// The little dragon: its life time, its choice of unclaimed monsters, its
// rise to the target's row and its shots.
#include "combat/dan_xl.h"
#include "core/UnitStates.h"
#include "heroes/HeroHandlMSG.h"
#include "heroes/Xiaolong.h"
#include "tests/heroes/DragonFixture.h"

namespace {

using HT = GameData::HeroType;
using State = GameData::QishiState;

// Creates little dragons by sending the sky dragon's skill 3 to the spawn manager, then follows
// their life time, locks, movement and shots. Each dragon from summon() records its events in the
// list that count() reads. The level in the message decides how many appear, how long they live
// and how many shots they fire. Since destroyed objects can still be found for a while, the
// helpers leave out those whose destruction has been requested.
class LittleDragonTest : public DragonTest {
protected:
    int alive() {
        // The negated flag adds 1 for each dragon without a destroy request.
        int n = 0;
        for (Xiaolong* x : engine().findObjectsOfType<Xiaolong>()) n += !x->gameObject()->destroyRequested();
        return n;
    }
    // Little dragons as the sky dragon's summon makes them (two from level 4).
    std::vector<Xiaolong*> summon(int lv, engine::Vec3 from = {0, 1, 0}) {
        auto e = record(HT::Tianlong, 3, from);
        e->skill_lv = lv;
        // The call needs an object as its sender; this one stands at the summoning point and is
        // dropped right after.
        engine::GameObject* sender = engine().createObject("sender");
        sender->transform()->setPosition(from);
        spm->receiveSkillMessage(sender, e);
        engine().destroy(sender);
        std::vector<Xiaolong*> out;
        // Collects every living little dragon, not just the new ones, so a second summon also
        // returns those of the first.
        for (Xiaolong* x : engine().findObjectsOfType<Xiaolong>())
            if (!x->gameObject()->destroyRequested()) out.push_back(x);
        for (Xiaolong* x : out)
            x->OnDamagedHandler.subscribe([this](engine::GameObject*, const std::shared_ptr<AttackEventArgs>& a) {
                events.push_back({a->hType, a->skill_ID, a->skill_lv, engine().time().time()});
            });
        return out;
    }
};

TEST_F(LittleDragonTest, LivesSeventeenSecondsBelowLevelThreeAndTwentyFiveFrom) {
    struct Case {
        int lv;
        double life;
    };
    // The life time changes between level 2 and level 3, so these two levels pin the step.
    for (const Case c : {Case{2, 17}, Case{3, 25}}) {
        const auto little = summon(c.lv);
        ASSERT_EQ(little.size(), 1u) << c.lv;
        // A summoned dragon is kept in the offline list although its own isOnline flag is set.
        ASSERT_EQ(spm->heroListOffline.size(), 1u);
        EXPECT_EQ(spm->heroListOffline.front().heroType, static_cast<int>(HT::Xiaolong));
        EXPECT_TRUE(little[0]->isOnline);
        // Placed below the sky dragon.
        EXPECT_NEAR(little[0]->transform()->position().y, 0, 1e-4);
        // Together with the next step this brackets the end: alive at 16.9 s and gone at 17.1 s
        // for level 2, 24.9 and 25.1 s for level 3.
        stepSeconds(c.life - 0.1);
        EXPECT_EQ(alive(), 1) << c.lv;
        stepSeconds(0.2);
        EXPECT_EQ(alive(), 0) << c.lv;
        // It leaves the off-field list with it.
        EXPECT_TRUE(spm->heroListOffline.empty()) << c.lv;
    }
}

TEST_F(LittleDragonTest, TwoDragonsClaimDifferentMonstersThenShareTheLastOne) {
    GuaiCtrl* a = guai({5, 0, 0});
    GuaiCtrl* b = guai({8, 0, 0});
    const auto two = summon(4);
    ASSERT_EQ(two.size(), 2u);
    stepFrames(2);
    // Both locks must exist first: two empty ones would be equal and say nothing about the choice.
    ASSERT_TRUE(two[0]->lockHero && two[1]->lockHero);
    EXPECT_NE(two[0]->lockHero.get(), two[1]->lockHero.get());
    // ifBeLock marks a monster as claimed, which is what sends the second dragon to the other one.
    EXPECT_TRUE(a->ifBeLock);
    EXPECT_TRUE(b->ifBeLock);
    // Every monster in range claimed: a third dragon takes the nearest claimed one.
    const auto third = summon(1, {4, 0, 0});
    // The list holds all three dragons, so the newcomer is found by ruling out the first pair.
    Xiaolong* late = nullptr;
    for (Xiaolong* x : third)
        if (x != two[0] && x != two[1]) late = x;
    ASSERT_NE(late, nullptr);
    stepFrames(2);
    // The newcomer starts at (4, 0), one unit from a and four from b.
    EXPECT_EQ(late->lockHero.get(), a->gameObject());
}

TEST_F(LittleDragonTest, RisesToTheRowThenShootsWithoutClosingIn) {
    GuaiCtrl* g = guai({14, 2, 0});
    const auto one = summon(1, {0, 1, 0});  // the little dragon starts at (0, 0)
    ASSERT_EQ(one.size(), 1u);
    Xiaolong* x = one[0];
    stepSeconds(0.3);
    // While it is still climbing to the monster's row no shot goes out, although the target is
    // already to its right.
    EXPECT_EQ(count(HT::Xiaolong, 1), 0);
    EXPECT_GT(x->transform()->position().y, 0.3f);
    stepSeconds(1.2);
    ASSERT_GE(count(HT::Xiaolong, 1), 1);
    EXPECT_NEAR(x->transform()->position().y, 2, 0.05f);
    // It climbed to y 2 but never moved sideways: it shoots from 14 units away.
    EXPECT_NEAR(x->transform()->position().x, 0, 1e-4);
    EXPECT_TRUE(x->isToRight);
    EXPECT_EQ(x->lockHero.get(), g->gameObject());
}

TEST_F(LittleDragonTest, ShotsGoOutThroughTheHubOneOrThree) {
    struct Case {
        int lv;
        int shots;
    };
    for (const Case c : {Case{6, 1}, Case{7, 3}}) {
        guai({6, 0, 0});
        summon(c.lv, {0, 1, 0});
        // Long enough for the first salvo and short enough that no second one adds to the count.
        stepSeconds(0.6);
        EXPECT_EQ(objectsNamed("dan_xl"), c.shots) << c.lv;
        // Shots still in flight would be counted in the next round, so they go before the dragons
        // and monsters do.
        for (dan_xl* d : engine().findObjectsOfType<dan_xl>()) engine().destroy(d->gameObject());
        for (Xiaolong* x : engine().findObjectsOfType<Xiaolong>()) x->outThis();
        for (auto& g : spm->guaiStructList) engine().destroy(g.obj.get());
        spm->guaiStructList.clear();
        stepFrames(1);
    }
}

TEST_F(LittleDragonTest, IdlesInPlaceWithoutMonstersAndTakesItsOwnFocusMessages) {
    const auto one = summon(1, {2, 1, 0});
    Xiaolong* x = one[0];
    stepSeconds(2);
    EXPECT_EQ(x->state, State::Idle);
    EXPECT_NEAR(x->transform()->position().x, 2, 1e-4);
    auto* r = x->getComponent<HeroHandlMSG>();
    // Here 6 raises the focus count and 7 lowers it: two up and one down leave 1. Had the 8 been
    // taken as a hero's release, the count would be 0.
    r->todoByMSG(6);
    r->todoByMSG(6);
    r->todoByMSG(7);
    r->todoByMSG(8);  // a hero's focus message: ignored
    r->todoByMSG(4);
    EXPECT_EQ(r->getHeroIns(2), 1);
    // Index 2 sets the count outright, so the 1 becomes 0.
    r->setHeroIns(2, 0);
    EXPECT_EQ(x->foucusCount, 0);
    r->todoByType(1, 3);  // the heal reaches it as its own message 1: ignored
    EXPECT_FALSE(r->getHeroBollIns(1));
}

}  // namespace
