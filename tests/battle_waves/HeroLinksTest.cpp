// The director and the hero component: skill events reach the hub, revival
// puts the line-up back on the field, victory takes the heroes off it.
#include <gtest/gtest.h>

#include <memory>

#include "combat/GuaiCtrl.h"
#include "combat/MonsterTemplates.h"
#include "core/HeroTags.h"
#include "core/UnitStates.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tagged.h"
#include "heroes/HeroBase.h"
#include "tests/battle_waves/WavesFixture.h"

namespace {

using HT = GameData::HeroType;
using Mod = GameData::RoundMod;

// Checks the link between the director and the heroes it creates: a skill event raised on a hero
// must travel through the hero's OnDamagedHandler into the director, which marks the monster that
// was hit. The tests build a director, adjust its template names or the saved data, then step a
// frame, because the heroes are created in that frame. From there they look heroes up by tag and
// compare the director's lists with the flags on the heroes themselves.
class HeroLinks : public WavesTest {
protected:
    std::string waveTable() const override { return "100201,1,2,1,1,4,1,1,0\n"; }
    // Goes by tag and not through a list, so it finds a hero while it waits off the field as well
    // as after a revive has put it on.
    HeroBase* hero(HT kind) {
        return engine::tagged<HeroBase>(engine(), CommonSet::GetHeroTag(kind));
    }
};

TEST_F(HeroLinks, HeroesStartOffTheFieldWithTheirSkillEventsSubscribed) {
    registerMonsterTemplates(engine());
    makeDirector(Mod::basic, 1, 2);
    // addSpider builds its monster from this template, so the name must be set before that call.
    spm->spider = monsterTemplateName(GameData::GuaiType::zhizhu_xiao);
    stepFrames(1);
    for (const auto& h : spm->heroListOffline) {
        auto* hb = h.obj->getComponent<HeroBase>();
        ASSERT_NE(hb, nullptr);
        EXPECT_FALSE(hb->isOnline);
        // Exactly one subscriber: a second one would make the director handle each skill event
        // twice.
        EXPECT_EQ(hb->OnDamagedHandler.size(), 1u);
    }
    spm->addSpider(1, 0, 0);
    auto* g = spm->guaiStructList.back().obj->getComponent<GuaiCtrl>();
    // Molong serves as a mark: the event comes from Qishi, so a changed whoKill proves that the
    // strike reached this monster.
    g->whoKill = HT::Molong;
    auto e = std::make_shared<AttackEventArgs>();
    e->hType = HT::Qishi;
    e->skill_ID = 1;
    e->skill_ToRight = true;
    e->skill_damage = 1;
    HeroBase* knight = hero(HT::Qishi);
    // Raised through the handler and not by calling the director, so the subscription itself is
    // under test.
    knight->OnDamagedHandler.invoke(knight->gameObject(), e);
    EXPECT_EQ(g->whoKill, HT::Qishi);
}

TEST_F(HeroLinks, SkillEventsAfterTheDirectorIsGoneDoNothing) {
    makeDirector(Mod::basic, 1, 2);
    stepFrames(1);
    HeroBase* knight = hero(HT::Qishi);
    engine::GameObject* k = knight->gameObject();
    engine().destroy(spm->gameObject());
    stepFrames(1);
    auto e = std::make_shared<AttackEventArgs>();
    e->hType = HT::Qishi;
    e->skill_ID = 1;
    // The subscription outlives the director, so the call below still enters its handler, which
    // has to cope with the director being gone.
    EXPECT_EQ(knight->OnDamagedHandler.size(), 1u);
    EXPECT_NO_THROW(knight->OnDamagedHandler.invoke(k, e));
}

TEST_F(HeroLinks, SoldiersAreSetUpAndSubscribed) {
    engine().templates().registerTemplate("tCryBing", [](engine::Engine& e, engine::Transform* parent) {
        engine::GameObject* go = e.createObject("soldier", parent);
        go->setTag(GameData::heroTagBing);
        go->addComponent<HeroBase>();
        return go;
    });
    makeDirector(Mod::kapai, 1, 2);
    spm->bing_gong = "tCryBing";
    stepFrames(1);
    engine::GameObject* b = spm->createBing(HT::Bing_gong);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getComponent<HeroBase>()->OnDamagedHandler.size(), 1u);
}

TEST_F(HeroLinks, ReviveBringsTheLineUpBackAtTheirSlots) {
    makeDirector(Mod::basic, 1, 2);
    // A line-up with a gap: Nobody must add no hero, so two entries are expected in the list
    // later.
    sd->mysaveData.lsHandHeroCfg = {HT::Qishi, HT::Nobody, HT::Fashi};
    stepFrames(1);
    for (HT k : {HT::Qishi, HT::Fashi}) {
        HeroBase* h = hero(k);
        h->_life_begin = 100;
        // After the revive 30 of 100 must read 70 and 90 must stay 90: a revive lifts a low life
        // but takes nothing from a higher one.
        h->_life_now = k == HT::Qishi ? 30 : 90;
        h->dead = true;
        h->_state = GameData::QishiState::Death;
        h->mainSkillTimer = 7;
    }
    // The mage is already on the field, so the revive must not add it again; the knight is
    // appended after it and sits at index 1.
    spm->reAddHeroInLs1(hero(HT::Fashi)->gameObject(), HT::Fashi);
    spm->onLineCfgHero();
    spm->onLineCfgHero();  // a second revive adds nobody twice
    ASSERT_EQ(spm->heroListOnline.size(), 2u);
    EXPECT_EQ(spm->heroListOnline[1].heroType, static_cast<int>(HT::Qishi));
    HeroBase* knight = hero(HT::Qishi);
    HeroBase* mage = hero(HT::Fashi);
    EXPECT_FLOAT_EQ(knight->transform()->position().y, 0.5f);
    EXPECT_FLOAT_EQ(mage->transform()->position().x, -1);
    EXPECT_FLOAT_EQ(mage->transform()->position().y, 1.5f);
    EXPECT_DOUBLE_EQ(knight->_life_now, 70);
    EXPECT_DOUBLE_EQ(mage->_life_now, 90);
    for (HeroBase* h : {knight, mage}) {
        EXPECT_TRUE(h->isOnline);
        EXPECT_FALSE(h->dead);
        EXPECT_EQ(h->_state, GameData::QishiState::Idle);
        EXPECT_FLOAT_EQ(h->mainSkillTimer, 0);
    }

    spm->OnSuc();
    EXPECT_FALSE(knight->isOnline);
    EXPECT_FALSE(mage->isOnline);
}

TEST_F(HeroLinks, SingleHeroModeShowsTheNeighbourPortraits) {
    engine().templates().registerTemplate("tKnightMarked", [](engine::Engine& e, engine::Transform* parent) {
        engine::GameObject* go = e.createObject("hero", parent);
        go->setTag(GameData::heroTagQishi);
        auto* hb = go->addComponent<HeroBase>();
        for (engine::Ref<engine::GameObject>* m : {&hb->leftHero, &hb->rightHero}) {
            engine::GameObject* marker = e.createObject("marker", go->transform());
            marker->addComponent<engine::SpriteRenderer>();
            *m = marker;
        }
        return go;
    });
    makeDirector(Mod::singHero, 1, 2);
    spm->heroTemplates[GameData::HeroType::Qishi] = "tKnightMarked";
    sd->ls_hero_WtOn = {HT::Qishi, HT::Nobody, HT::Nobody, HT::Nobody};
    stepFrames(1);
    HeroBase* knight = hero(HT::Qishi);
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->leftHero->getComponent<engine::SpriteRenderer>()->sprite(),
              CommonSet::getChHeroLogo(sd->getRankHt(HT::Qishi, 1)));
    EXPECT_EQ(knight->rightHero->getComponent<engine::SpriteRenderer>()->sprite(),
              CommonSet::getChHeroLogo(sd->getRankHt(HT::Qishi, 2)));
    // Guards the two comparisons above: if the portraits were missing on both sides, two empty
    // strings would also be equal.
    EXPECT_FALSE(knight->leftHero->getComponent<engine::SpriteRenderer>()->sprite().empty());
}

TEST_F(HeroLinks, NoReviveInTheCardMode) {
    makeDirector(Mod::kapai, 1, 2);
    sd->mysaveData.lsHandHeroCfg = {HT::Qishi, HT::Fashi, HT::Nobody};
    stepFrames(1);
    spm->onLineCfgHero();
    EXPECT_TRUE(spm->heroListOnline.empty());
}

}  // namespace
