// The summon portal, the message router, the blades and the controller lookup.
#include "combat/EffectManager.h"
#include "core/EnemyAttackEventArgs.h"
#include "core/GameTags.h"
#include "core/HeroTags.h"
#include "heroes/DilongCtrl.h"
#include "heroes/FashiCtrl.h"
#include "heroes/HeroHandlMSG.h"
#include "heroes/Jianqi.h"
#include "heroes/QishiCtrl.h"
#include "heroes/TianlongCtrl.h"
#include "heroes/cry_bing.h"
#include "heroes/qiZjAtk.h"
#include "heroes/zhaohuan.h"
#include "tests/heroes/HeroFixture.h"

namespace {

using HT = GameData::HeroType;

// Covers the parts that connect heroes with the rest of the battle. A portal brings a parked hero
// onto the field in timed steps; the router turns numbered messages and queries into calls on
// whichever controller its object has; and getHero finds a controller by kind and tag. The blade
// tests at the end work on flying objects without a hero, checking whom they hit and where they
// vanish. The steps of the portal are pinned by looking just before and just after each one.
class PortalTest : public HeroTest {
protected:
    zhaohuan* portal(const std::string& tag, engine::Vec3 at, bool select) {
        // Effect 20 is the portal object; its fields are filled in before the next frame runs it.
        engine::GameObject* go = EffectManager::Instance->getEffct(20);
        go->transform()->setPosition(at);
        auto* z = go->getComponent<zhaohuan>();
        // The hero is named by tag, so it has to be in the scene already, parked off the field.
        z->toUpHero = tag;
        z->toUpPos = at;
        z->ifSelet = select;
        z->logoPos = 1;
        return z;
    }
    bool listed(const HeroBase* h) const {
        for (const auto& e : spm->heroListOnline)
            if (e.obj.get() == h->gameObject()) return true;
        return false;
    }
};

TEST_F(PortalTest, BringsTheHeroInThreeSteps) {
    QishiCtrl* k = spawn<QishiCtrl>("qishi", {-15, 0, 0}, false);
    stepFrames(1);
    // The first step falls between 0.55 and 0.65 s: the knight is listed and moved to the portal,
    // but still held and not yet online.
    portal(GameData::heroTagQishi, {2, 1, 0}, true);
    stepSeconds(0.55);
    EXPECT_FALSE(listed(k));
    stepSeconds(0.1);
    EXPECT_TRUE(listed(k));
    EXPECT_TRUE(k->isbeCtrl);
    EXPECT_FALSE(k->isOnline);
    EXPECT_NEAR(k->transform()->position().x, 2, 1e-4);
    // The second step falls between 1.25 and 1.35 s: the knight goes online and is selected, still
    // held by the portal.
    stepSeconds(0.6);
    EXPECT_FALSE(k->isOnline);
    stepSeconds(0.1);
    EXPECT_TRUE(k->isOnline);
    EXPECT_TRUE(k->Selected);
    EXPECT_TRUE(k->isbeCtrl);
    // By 1.65 s the hold is released, and by 2.15 s the portal has removed itself.
    stepSeconds(0.3);
    EXPECT_FALSE(k->isbeCtrl);
    stepSeconds(0.5);
    EXPECT_TRUE(engine().findObjectsOfType<zhaohuan>().empty());
}

TEST_F(PortalTest, ArrivesUnselectedWhileAnotherKindIsSelected) {
    FashiCtrl* m = spawn<FashiCtrl>("fashi", {0, 0, 0});
    QishiCtrl* k = spawn<QishiCtrl>("qishi", {-15, 0, 0}, false);
    stepFrames(1);
    // The portal is asked to select the knight, but a selection held by another kind wins and
    // stays as it was.
    m->Selected = true;
    portal(GameData::heroTagQishi, {2, 1, 0}, true);
    stepSeconds(1.4);
    EXPECT_TRUE(k->isOnline);
    EXPECT_FALSE(k->Selected);
    EXPECT_TRUE(m->Selected);
}

TEST_F(PortalTest, RouterAnswersByKind) {
    QishiCtrl* k = spawn<QishiCtrl>("qishi", {0, 0, 0});
    cry_bing* b = spawn<cry_bing>("bing_qiang", {1, 0, 0});
    b->HeroInitByType(HT::Bing_qiang);
    stepFrames(1);
    auto* kr = k->getComponent<HeroHandlMSG>();
    auto* br = b->getComponent<HeroHandlMSG>();
    // The life query cuts the fraction off: 12.9 is answered as 12, not 13.
    k->_life_now = 12.9;
    EXPECT_EQ(kr->getHeroIns(3), 12);
    EXPECT_EQ(kr->getHeroIns(1), 3);
    EXPECT_EQ(kr->getHeroIns(5), 25);
    EXPECT_EQ(kr->getHeroIns(4), 0);
    k->Selected = true;
    EXPECT_TRUE(kr->getHeroBollIns(1));
    EXPECT_FALSE(kr->getHeroBollIns(2));
    // A soldier answers the selection query with false.
    EXPECT_FALSE(br->getHeroBollIns(1));
    // Index 2 sets the focus count and index 1 adds to it: 4 and then -1 give 3. Writing index 3,
    // the life query's number, has no effect.
    br->setHeroIns(2, 4);
    br->setHeroIns(1, -1);
    br->setHeroIns(3, 5);
    EXPECT_EQ(br->getHeroIns(2), 3);
    EXPECT_EQ(br->getHeroIns(3), 0);
    // For a hero 7 raises the count and 8 lowers it, one number higher than the little dragon's
    // pair.
    kr->todoByMSG(7);
    kr->todoByMSG(7);
    kr->todoByMSG(8);
    EXPECT_EQ(kr->getHeroIns(2), 1);
    // Message 5 takes the selection away.
    kr->todoByMSG(5);
    EXPECT_FALSE(k->Selected);
    br->todoByMSG(4);  // soldiers take no messages
    EXPECT_FALSE(b->isMainSking);
}

TEST_F(PortalTest, RouterHandsHitsToTheRightReceiver) {
    QishiCtrl* k = spawn<QishiCtrl>("qishi", {0, 0, 0});
    stepFrames(1);
    // Both life values are set so that the losses below can be read as plain numbers.
    k->_life_begin = k->_life_now = 1000;
    EnemyAttackEventArgs a;
    a.skill_ID = 1;
    a.skill_damage = 100;
    auto* r = k->getComponent<HeroHandlMSG>();
    // A hit without a sender is dropped before it reaches the hero.
    r->BeDam(nullptr, a);
    EXPECT_DOUBLE_EQ(k->_life_now, 1000);
    r->BeDam(spm->gameObject(), a);
    // A hit of 100 costs this knight 90.
    EXPECT_DOUBLE_EQ(k->_life_now, 910);
    // A crystal's router never hands the hit to a hero component.
    k->gameObject()->setTag(GameData::tagShuij);
    r->BeDam(spm->gameObject(), a);
    EXPECT_DOUBLE_EQ(k->_life_now, 910);
    // The router goes by the object's present tag, so the hero's tag must be back before the next
    // message.
    k->gameObject()->setTag(GameData::heroTagQishi);
    k->_life_now = 500;
    // Type 2 heals, here by 100. Starting from 500 leaves room below the full 1000, so no upper
    // limit hides the amount.
    r->todoByType(2, 1);
    EXPECT_DOUBLE_EQ(k->_life_now, 600);
    // An unknown type changes nothing.
    r->todoByType(9, 1);
    EXPECT_DOUBLE_EQ(k->_life_now, 600);
}

TEST_F(PortalTest, GetHeroFindsTheControllerByKindAndTag) {
    QishiCtrl* k = spawn<QishiCtrl>("qishi", {0, 0, 0});
    FashiCtrl* m = spawn<FashiCtrl>("fashi", {1, 0, 0});
    cry_bing* b = spawn<cry_bing>("bing_jian", {2, 0, 0});
    DilongCtrl* dl = spawn<DilongCtrl>("dilong", {3, 0, 0});
    TianlongCtrl* tl = spawn<TianlongCtrl>("tianlong", {4, 0, 0});
    stepFrames(1);
    EXPECT_EQ(CommonSet::getHero(HT::Qishi, GameData::heroTagQishi), k);
    EXPECT_EQ(CommonSet::getHero(HT::Dilong, GameData::heroTagDilong), dl);
    // With Nobody as the kind, the tag alone decides which class is looked for.
    EXPECT_EQ(CommonSet::getHero(HT::Nobody, GameData::heroTagTianlong), tl);
    // A kind with another kind's tag: the first kind's class on that object.
    EXPECT_EQ(CommonSet::getHero(HT::Dilong, GameData::heroTagTianlong), nullptr);
    EXPECT_EQ(CommonSet::getHero(HT::Nobody, GameData::heroTagFashi), m);
    // A soldier kind ignores the tag, and the kind need not match the template: bing_jian is found
    // under Bing_gong.
    EXPECT_EQ(CommonSet::getHero(HT::Bing_gong, "anything"), b);
    EXPECT_EQ(CommonSet::getHero(HT::Qishi, GameData::heroTagFashi), nullptr);
    // No iron giant is in the scene, so the answer is null and callers have to check for it.
    EXPECT_EQ(CommonSet::getHero(HT::Tiejuren, GameData::heroTagTiejuren), nullptr);
}

class BladeTest : public HeroTest {};

TEST_F(BladeTest, WaveHitsEachMonsterOnce) {
    GuaiCtrl* a = guai({2, 0, 0});
    GuaiCtrl* b = guai({2.1f, 0.2f, 0});
    engine::GameObject* go = engine().templates().instantiate("jianqi", {0, 0, 0});
    auto* w = go->getComponent<Jianqi>();
    // A negative speed carries the wave to the right, towards the monsters.
    w->speed = -10;
    w->args = std::make_shared<AttackEventArgs>();
    w->args->hType = HT::Qishi;
    w->args->skill_ID = 2;
    w->args->skill_damage = 40;
    // The loss of one such hit, measured on a monster far from the wave.
    GuaiCtrl* probe = guai({-20, 0, 0});
    const double full = probe->_life_now;
    // Uses the wave's own arguments, so armour or other reductions are already in the measured
    // loss.
    probe->beDamaged(nullptr, *w->args);
    const double oneHit = full - probe->_life_now;
    ASSERT_GT(oneHit, 0);
    // Read after the measuring hit and before the first frame, so the differences below come from
    // the wave alone.
    const double lifeA = a->_life_now, lifeB = b->_life_now;
    stepSeconds(0.5);
    EXPECT_GT(go->transform()->position().x, 3);
    // The list remembers whom the wave has hit, in order. The wave overlaps each monster for
    // several frames, and without this memory they would lose more than one hit.
    ASSERT_EQ(w->guaiIDList.size(), 2u);
    EXPECT_EQ(w->guaiIDList[0], a->gameObject()->instanceId());
    EXPECT_EQ(w->guaiIDList[1], b->gameObject()->instanceId());
    EXPECT_DOUBLE_EQ(lifeA - a->_life_now, oneHit);
    EXPECT_DOUBLE_EQ(lifeB - b->_life_now, oneHit);
}

TEST_F(BladeTest, WaveLeavesTheWidenedPlayArea) {
    struct Case {
        float x;
        bool kept;
    };
    // The margins differ: one unit beyond the right edge and five beyond the left. Each pair
    // stands 0.1 to either side of its limit.
    const Case cases[] = {{sd->sceneRect_x2() + 0.9f, true}, {sd->sceneRect_x2() + 1.1f, false},
                          {sd->sceneRect_x1() - 4.9f, true}, {sd->sceneRect_x1() - 5.1f, false}};
    for (const Case& c : cases) {
        // The Ref turns empty once the object is destroyed, where a plain pointer would be left
        // dangling.
        engine::Ref<engine::GameObject> go(engine().templates().instantiate("jianqi", {c.x, 0, 0}));
        stepFrames(1);
        EXPECT_EQ(static_cast<bool>(go), c.kept) << c.x;
        if (go) engine().destroy(go.get());
        stepFrames(1);
    }
}

TEST_F(BladeTest, ShardTurnsToItsDirectionAndLeavesTheScene) {
    engine::GameObject* go = EffectManager::Instance->getEff2(12);
    go->transform()->setPosition({0, sd->sceneRect_y2() - 0.3f, 0});  // 0.11 a frame
    auto* s = go->getComponent<qiZjAtk>();
    ASSERT_NE(s, nullptr);
    // Straight up, which the shard has to turn into an angle of 90 degrees.
    s->_dir = {0, 1};
    engine::Ref<engine::GameObject> ref(go);
    stepFrames(1);
    // One step leaves it 0.19 below the edge, so it must still exist.
    ASSERT_TRUE(ref);
    EXPECT_NEAR(s->xuanzh, 90, 1e-3);
    EXPECT_NEAR(go->transform()->position().y, sd->sceneRect_y2() - 0.3f + 0.11f, 1e-3);
    // The third step passes the edge, 0.33 against 0.3; the remaining frames leave time for the
    // removal.
    stepFrames(10);
    EXPECT_FALSE(ref.get());
}

}  // namespace
