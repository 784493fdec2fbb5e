// Chain lightning strikes and bolt pieces, circle towers, fireballs and kill shots.
#include <set>

#include <gtest/gtest.h>

#include "battle/dianBean.h"
#include "battle/dianlian.h"
#include "battle/fu_crystle.h"
#include "battle/sjHuodan.h"
#include "battle/soKillDan.h"
#include "combat/zidan_crystl.h"
#include "core/GameTags.h"
#include "tests/battle_crystal/CrystalFixture.h"

namespace {

class Strike : public CrystalTest {
protected:
    // Fires a strike straight from its template, without the crystal's timer. The record carries
    // skill 4 and 50 damage, and 26 is the reach. The victims are hit inside doInit, so callers
    // can read lives at once without stepping time. The muzzle may be null.
    dianBean* fire(int level, engine::Vec3 at, engine::GameObject* muzzle) {
        engine::GameObject* go = engine().templates().instantiate("dianMgr", at);
        auto* d = go->getComponent<dianBean>();
        AttackEventArgs rec(4, GameData::HeroType::ZhuShui, nullptr, 0, 50, at, false, "x", nullptr);
        d->doInit(26, level, muzzle, rec);
        return d;
    }
};

TEST_F(Strike, VictimsPerLevel) {
    EXPECT_EQ(dianBean::maxDByLevel(0), 3);
    EXPECT_EQ(dianBean::maxDByLevel(2), 4);
    EXPECT_EQ(dianBean::maxDByLevel(5), 5);
    // Levels outside the table, above or below, give no victims at all.
    EXPECT_EQ(dianBean::maxDByLevel(6), 0);
    EXPECT_EQ(dianBean::maxDByLevel(-1), 0);
}

TEST_F(Strike, TenCandidatesAtLevelThreeHitFiveDistinctMonsters) {
    std::vector<engine::GameObject*> gs;
    for (int i = 0; i < 10; ++i) gs.push_back(addGuai({static_cast<float>(i), 0, 0}));
    dianBean* d = fire(3, {0, 0, 0}, nullptr);
    // A set drops repeats, so five entries mean five different monsters. Together with the count
    // over all ten lives below, this shows that the chosen monsters and the damaged ones are the
    // same.
    std::set<engine::GameObject*> chosen;
    for (const auto& r : d->lsTarSel) chosen.insert(r.get());
    EXPECT_EQ(chosen.size(), 5U);
    int hit = 0;
    for (auto* g : gs) hit += life(g) < 1000;
    EXPECT_EQ(hit, 5);
    // Each victim loses the full 50 of the record, 1000 - 50 = 950; the damage is not shared out
    // along the chain.
    for (auto* g : chosen) EXPECT_DOUBLE_EQ(life(g), 950) << "every victim gets the same record";
    EXPECT_EQ(d->args->sjskLv, 3);
}

TEST_F(Strike, CandidatesOutOfRangeDeadOrDownAreSkipped) {
    engine::GameObject* a = addGuai({1, 0, 0});
    engine::GameObject* far = addGuai({27, 0, 0});
    engine::GameObject* dead = addGuai({2, 0, 0});
    // A monster with no life left or with ifDown set is still in the scene, so the strike has to
    // look at both states and not just at the distance.
    dead->getComponent<GuaiBase>()->_life_now = 0;
    engine::GameObject* down = addGuai({3, 0, 0});
    down->getComponent<GuaiBase>()->ifDown = true;
    engine::GameObject* b = addGuai({1, 1, 0});
    dianBean* d = fire(0, {0, 0, 0}, nullptr);
    // Level 0 allows three victims and only two are taken, so the others are missing because they
    // were skipped, not because the limit was reached.
    ASSERT_EQ(d->lsDianTars.size(), 2U);
    EXPECT_LT(life(a), 1000);
    EXPECT_LT(life(b), 1000);
    EXPECT_EQ(life(far), 1000);
    EXPECT_EQ(life(down), 1000);
}

TEST_F(Strike, ChainRunsFromTheMuzzleThroughTheVictims) {
    engine::GameObject* muzzle = engine().createObject("muzzle");
    muzzle->transform()->setPosition({-1, 0, -0.5f});
    // The bolt aims 0.3 above a monster's position. From the muzzle at (-1, 0) to (4, 0) the leg
    // is then exactly level and 5 units long, as the numbers below need.
    engine::GameObject* g = addGuai({4, -0.3f, 0});
    dianBean* d = fire(0, {0, 0, 0}, muzzle);
    // One leg of 5 units: three pieces of 5/3, length factor 5/6.
    ASSERT_EQ(d->lsDianPos.size(), 3U);
    for (float c : d->lsDianScl) EXPECT_NEAR(c, 5.0f / 6.0f, 1e-5);
    // Positions are the starts of the pieces: the second begins one piece further on, at -1 +
    // 1.667 = 0.667.
    EXPECT_NEAR(d->lsDianPos[1].x, -1 + 5.0f / 3.0f, 1e-5);
    // The whole chain keeps the depth of the muzzle, although the monster stands at z 0.
    EXPECT_FLOAT_EQ(d->lsDianPos[2].z, -0.5f);
    EXPECT_NEAR(d->lsDianDir[0].x, 1, 1e-5);
    EXPECT_EQ(count<dianlian>(), 3);
    (void)g;
}

TEST_F(Strike, LegCutIntoPieces) {
    struct C {
        float len;
        std::size_t pieces;
        float factor;
    };
    engine::GameObject* go = engine().templates().instantiate("dianMgr", {0, 0, 0});
    auto* d = go->getComponent<dianBean>();
    // The factor is half the length of one piece: 5 units in three pieces give 5/3/2 = 5/6, and 1
    // unit in one piece gives 0.5. A leg of length 0 still yields one piece, with factor 0.
    for (const C& c : {C{5, 3, 5.0f / 6}, C{1, 1, 0.5f}, C{4, 3, 4.0f / 6}, C{0, 1, 0}}) {
        SCOPED_TRACE(c.len);
        // The same strike cuts all four legs, so the size check also shows that each call refills
        // the lists instead of adding to them.
        d->legToPieces({0, 0, 0}, {0, c.len, 0});
        ASSERT_EQ(d->lsPosTem.size(), c.pieces);
        EXPECT_NEAR(d->lsSclTem[0], c.factor, 1e-5);
    }
}

TEST_F(Strike, WithNoMonsterTheStrikeLivesTwoSecondsAndDrawsNothing) {
    fire(2, {0, 0, 0}, nullptr);
    EXPECT_EQ(count<dianlian>(), 0);
    stepSeconds(1.9);
    EXPECT_EQ(count<dianBean>(), 1);
    stepSeconds(0.2);
    EXPECT_EQ(count<dianBean>(), 0);
}

TEST_F(Strike, BoltPiecesEndWithTheirClip) {
    addGuai({1, 0, 0});
    fire(0, {0, 0, 0}, nullptr);
    EXPECT_EQ(count<dianlian>(), 1);
    stepSeconds(0.5);
    EXPECT_EQ(count<dianlian>(), 0);
}

class Tower : public CrystalTest {
protected:
    void SetUp() override {
        CrystalTest::SetUp();
        // Set after the base SetUp has run, so that the fixture's own preparation cannot replace
        // it.
        sd->sceneNum = 1;
    }
    // Makes a tower from one of two templates. isMagic is written before the first frame runs, so
    // the tower never updates with the wrong kind.
    fu_crystle* makeTower(engine::Vec3 at, bool magic = false) {
        engine::GameObject* go = engine().templates().instantiate(magic ? "mota1" : "wuta1", at);
        auto* t = go->getComponent<fu_crystle>();
        t->isMagic = magic;
        return t;
    }
};

TEST_F(Tower, StartsWithFivePipsAndAnIntervalNearTwoSeconds) {
    fu_crystle* t = makeTower({0, 0, 0});
    stepFrames(1);
    EXPECT_EQ(t->hpList.size(), 5U);
    // The interval varies from tower to tower, so its bounds are checked with a little room for
    // rounding.
    EXPECT_GE(t->gong_cd, 1.9f - 1e-5f);
    EXPECT_LE(t->gong_cd, 2.4f + 1e-5f);
    EXPECT_EQ(t->gameObject()->tag(), GameData::tagFushui);
}

TEST_F(Tower, PrefersAnUnmarkedMonster) {
    fu_crystle* t = makeTower({0, 0, 0});
    engine::GameObject* far = addGuai({10, 0, 0});
    engine::GameObject* marked = addGuai({2, 0, 0});
    // The marked monster is the nearer one, at 2 units against 10, so the mark has to outweigh
    // distance.
    marked->getComponent<GuaiBase>()->ifBeLock = true;
    stepFrames(1);
    // Called by hand one frame after the start, long before the tower's own timer of at least 1.9
    // s, so the single shot in the scene is this one. Shooting also marks the target.
    t->shoot();
    EXPECT_EQ(t->targetObj.get(), far);
    EXPECT_TRUE(far->getComponent<GuaiBase>()->ifBeLock);
    auto shots = engine().findObjectsOfType<zidan_crystl>();
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(shots[0]->args->hType, GameData::HeroType::FuShui);
    EXPECT_EQ(shots[0]->args->skill_damage, 10);
    EXPECT_EQ(shots[0]->args->message, "FuShui英雄施放了技能1");
}

TEST_F(Tower, TwoTowersShareTheOnlyMonster) {
    fu_crystle* a = makeTower({0, 0, 0});
    fu_crystle* b = makeTower({1, 0, 0}, true);
    engine::GameObject* g = addGuai({5, 0, 0});
    stepFrames(1);
    a->shoot();
    // The first shot has marked the only monster, so the second tower finds nothing unmarked and
    // must fall back on a marked target instead of holding its fire.
    b->shoot();
    EXPECT_EQ(a->targetObj.get(), g);
    EXPECT_EQ(b->targetObj.get(), g);
    EXPECT_EQ(count<zidan_crystl>(), 2);
}

TEST_F(Tower, ShootsOnItsOwnTimer) {
    makeTower({0, 0, 0});
    addGuai({5, 0, 0});
    // 1.85 s lies below the shortest interval of 1.9 s, and the total of 2.45 s lies above the
    // longest of 2.4 s. Two intervals take at least 3.8 s, so there is exactly one shot.
    stepSeconds(1.85);
    EXPECT_EQ(count<zidan_crystl>(), 0);
    stepSeconds(0.6);
    EXPECT_EQ(count<zidan_crystl>(), 1);
}

TEST_F(Tower, FifthHitExplodesItAndLaterHitsAreIgnored) {
    fu_crystle* t = makeTower({0, 0, 0});
    stepFrames(1);
    EnemyAttackEventArgs hit;
    for (int i = 0; i < 4; ++i) t->beDamaged(nullptr, hit);
    EXPECT_EQ(t->sj_life_now, 1);
    EXPECT_EQ(t->hpList.size(), 1U);
    t->beDamaged(nullptr, hit);
    EXPECT_EQ(t->lifeStep, 1);
    // A sixth hit while the tower is already exploding must not take its life below 0 or start the
    // end again.
    t->beDamaged(nullptr, hit);
    EXPECT_EQ(t->sj_life_now, 0);
    // The reference turns null once the object is removed. The plain pointer t must not be used
    // after the explosion has ended.
    engine::Ref<engine::GameObject> ref(t->gameObject());
    stepFrames(1);
    EXPECT_EQ(t->lifeStep, 2);
    stepSeconds(1);
    EXPECT_EQ(ref.get(), nullptr) << "removed when the explosion clip ends";
}

class Shots : public CrystalTest {};

TEST_F(Shots, FireballFliesAlongItsDirectionAndLeavesTheScene) {
    engine::GameObject* go = engine().templates().instantiate("eff2_30", {0, 0, 0});
    auto* h = go->getComponent<sjHuodan>();
    ASSERT_NE(h, nullptr);
    // The direction is set by hand, as no crystal launches this ball. With no monsters about it
    // needs no attack record.
    h->_dir = {1, 0};
    engine::Ref<engine::GameObject> ref(go);
    stepFrames(1);
    stepSeconds(1);
    ASSERT_NE(ref.get(), nullptr);
    // The ball covers about 9.9 units in a second. The tolerance of 0.5 takes in the extra frame
    // stepped before.
    EXPECT_NEAR(go->transform()->position().x, 9.9f * 1.0f, 0.5f);
    EXPECT_NEAR(go->transform()->position().y, 0, 1e-4);
    stepSeconds(2);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(Shots, FireballHitsOnlyTheFirstListedMonsterNearIt) {
    // The first listed monster is slightly farther along the path than the second, 2.1 against
    // 2.0, so list order and not distance decides who is hit.
    engine::GameObject* a = addGuai({2.1f, 0, 0});
    engine::GameObject* b = addGuai({2.0f, 0.1f, 0});
    engine::GameObject* go = engine().templates().instantiate("eff2_30", {0, 0, 0});
    auto* h = go->getComponent<sjHuodan>();
    h->_dir = {1, 0};
    h->args = std::make_shared<AttackEventArgs>(5, GameData::HeroType::ZhuShui, nullptr, 0, 40, engine::Vec3{}, false,
                                                "x", nullptr);
    stepSeconds(0.5);
    EXPECT_LT(life(a), 1000);
    EXPECT_EQ(life(b), 1000);
    // The ball is used up by its first hit, which is why the second monster keeps its full life.
    EXPECT_EQ(count<sjHuodan>(), 0);
}

TEST_F(Shots, KillShotHitsItsTargetOnce) {
    // The life has to exceed the 99999 of a kill shot. One hit then leaves 100001, while a second
    // would show as a much lower value.
    engine::GameObject* g = addGuai({4, 0, 0}, 200000);
    engine::GameObject* go = engine().templates().instantiate("eff_72", {0, 0, 0});
    auto* k = go->getComponent<soKillDan>();
    ASSERT_NE(k, nullptr);
    k->targetObj = g;
    k->args = std::make_shared<AttackEventArgs>(11, GameData::HeroType::ZhuShui, nullptr, 0, 30, engine::Vec3{}, true,
                                                "x", g);
    stepSeconds(0.5);
    // The loss is 99999, not the 30 written in the attack record.
    EXPECT_DOUBLE_EQ(life(g), 200000 - 99999) << "one kill-shot hit";
    EXPECT_EQ(count<soKillDan>(), 0);
}

TEST_F(Shots, KillShotWhoseTargetDiesIsRemovedNextFrame) {
    engine::GameObject* g = addGuai({8, 0, 0});
    engine::GameObject* go = engine().templates().instantiate("eff_72", {0, 0, 0});
    go->getComponent<soKillDan>()->targetObj = g;
    stepFrames(2);
    // The target vanishes while the shot is still on its way to it, 8 units off, so the shot has
    // to notice that its target reference has become empty.
    engine().destroy(g);
    engine::Ref<engine::GameObject> ref(go);
    stepFrames(1);
    stepFrames(1);
    EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
