// The director with the game's hero, soldier and effect templates: the first
// summons, the mage's heal, selection and standing.
#include <gtest/gtest.h>

#include "combat/EffectManager.h"
#include "combat/EffectTemplates.h"
#include "heroes/HeroBase.h"
#include "heroes/HeroHandlMSG.h"
#include "heroes/HeroTemplates.h"
#include "heroes/cry_bing.h"
#include "heroes/zhaohuan.h"
#include "tests/battle_waves/WavesFixture.h"
#include "engine/Tagged.h"
#include "core/GameTags.h"
#include "core/HeroTags.h"
#include "core/UnitStates.h"

namespace {

using HT = GameData::HeroType;
using Mod = GameData::RoundMod;

// Runs the director with full hero, soldier and effect templates, so that a summons, a heal, a
// buff or a selection is seen on the unit itself. The start method prepares the world and steps
// one frame; what follows depends on the mode. Basic and defence mode open portals for the heroes
// in the next frame, while in card mode the tests place heroes by hand, mark them as online and
// send skill events straight to the director.
class RealHeroes : public WavesTest {
protected:
    std::string waveTable() const override { return "100201,1,2,1,1,4,1,1,0\n"; }

    // The order matters: templates and the tagged EffectManager exist before the director, and the
    // hero template names are set on the director before its first frame, in which it creates the
    // heroes.
    void start(Mod mode) {
        registerEffectTemplates(engine());
        registerHeroTemplates(engine());
        engine::GameObject* fx = engine().createObject("EffectManager");
        fx->setTag(GameData::tagEff);
        fx->addComponent<EffectManager>();
        sd->mysaveData.ifTchNe6 = false;
        makeDirector(mode, 1, 2);
        spm->heroTemplates[GameData::HeroType::Qishi] = "qishi";
        spm->heroTemplates[GameData::HeroType::Fashi] = "fashi";
        spm->bing_jian = "bing_jian";
        stepFrames(1);
    }
    HeroBase* hero(HT kind) {
        return engine::tagged<HeroBase>(engine(), CommonSet::GetHeroTag(kind));
    }
    std::vector<zhaohuan*> portals() { return engine().findObjectsOfType<zhaohuan>(); }
};

TEST_F(RealHeroes, FirstHeroIsSummonedThroughAPortal) {
    start(Mod::basic);
    EXPECT_TRUE(portals().empty());
    stepFrames(1);  // a wait of 0 s
    const auto ps = portals();
    ASSERT_EQ(ps.size(), 1u);
    EXPECT_EQ(ps[0]->toUpHero, GameData::heroTagQishi);
    EXPECT_EQ(ps[0]->logoPos, 1);
    EXPECT_TRUE(ps[0]->ifSelet);
    EXPECT_FLOAT_EQ(ps[0]->toUpPos.x, 0.8f);
    EXPECT_FLOAT_EQ(ps[0]->transform()->position().y, 1);
    // The portal needs time before the knight joins the on-field list; 1.5 s is enough here.
    stepSeconds(1.5);
    ASSERT_FALSE(spm->heroListOnline.empty());
    EXPECT_EQ(spm->heroListOnline[0].heroType, static_cast<int>(HT::Qishi));
}

TEST_F(RealHeroes, DefenceModeSummonsTheWholeLineUp) {
    // Has to come before start, which already steps the set-up frame; the two Nobody places open
    // no portal.
    sd->ls_hero_WtOn = {HT::Qishi, HT::Fashi, HT::Nobody, HT::Nobody};
    start(Mod::fangxian);
    stepFrames(1);
    const auto ps = portals();
    ASSERT_EQ(ps.size(), 2u);
    EXPECT_EQ(ps[1]->toUpHero, GameData::heroTagFashi);
    EXPECT_EQ(ps[1]->logoPos, 2);
    // Of the two portals, just the first has ifSelet set.
    EXPECT_FALSE(ps[1]->ifSelet);
    EXPECT_FLOAT_EQ(ps[1]->toUpPos.y, 2);
}

TEST_F(RealHeroes, MageHealPicksTheWeakestHeroBelowItsFourthLevel) {
    start(Mod::kapai);  // no summons: the heroes are put on the field by hand
    for (const char* t : {"qishi", "fashi"}) {
        engine::GameObject* go = engine().templates().instantiate(t, {0, 0, 0});
        auto* hb = go->getComponent<HeroBase>();
        spm->reAddHeroInLs1(go, hb->ht);
    }
    // Runs the heroes' first frame before the life values are set, so that set-up done in it
    // cannot replace them.
    stepFrames(1);
    HeroBase* knight = spm->heroListOnline[0].obj->getComponent<HeroBase>();
    HeroBase* mage = spm->heroListOnline[1].obj->getComponent<HeroBase>();
    auto cast = [&](int lv) {
        auto e = std::make_shared<AttackEventArgs>();
        e->hType = HT::Fashi;
        e->skill_ID = 4;
        e->skill_lv = lv;
        spm->receiveSkillMessage(mage->gameObject(), e);
    };
    for (HeroBase* h : {knight, mage}) {
        // Hand-placed heroes have not gone through a summons, so they are put online here.
        h->isOnline = true;
        h->_life_begin = 1000;
    }
    knight->_life_now = 0.8 * knight->_life_begin;
    mage->_life_now = 0.5 * mage->_life_begin;
    // Level 3 heals one hero: the mage at 500 of 1000 is lower than the knight at 800, who must
    // stay at 800.
    cast(3);
    EXPECT_DOUBLE_EQ(knight->_life_now, 0.8 * knight->_life_begin);
    EXPECT_GT(mage->_life_now, 0.5 * mage->_life_begin);

    // Back to the same wounds, so that level 4 is judged on its own: now both must gain life.
    knight->_life_now = 0.8 * knight->_life_begin;
    mage->_life_now = 0.5 * mage->_life_begin;
    cast(4);
    EXPECT_GT(knight->_life_now, 0.8 * knight->_life_begin);
    EXPECT_GT(mage->_life_now, 0.5 * mage->_life_begin);
}

TEST_F(RealHeroes, SelectingOneHeroLetsTheOthersGo) {
    start(Mod::kapai);
    for (const char* t : {"qishi", "fashi"}) {
        engine::GameObject* go = engine().templates().instantiate(t, {0, 0, 0});
        spm->reAddHeroInLs1(go, go->getComponent<HeroBase>()->ht);
    }
    stepFrames(1);
    HeroBase* knight = spm->heroListOnline[0].obj->getComponent<HeroBase>();
    HeroBase* mage = spm->heroListOnline[1].obj->getComponent<HeroBase>();
    for (HeroBase* h : {knight, mage}) {
        h->isOnline = true;
        h->seletHandle(true, false);
    }
    // Makes sure the knight was selected to begin with; otherwise the check after the event would
    // pass without proving a change.
    ASSERT_TRUE(knight->Selected);
    auto e = std::make_shared<AttackEventArgs>();
    e->hType = HT::Fashi;
    e->skill_ID = 5;
    spm->receiveSkillMessage(mage->gameObject(), e);
    EXPECT_FALSE(knight->Selected);
    EXPECT_TRUE(mage->Selected);

    mage->_state = GameData::QishiState::Move;
    spm->CtrlHeroStand();
    EXPECT_EQ(mage->_state, GameData::QishiState::Idle);
}

TEST_F(RealHeroes, BuffsAndShieldsForEveryUnitOnTheField) {
    start(Mod::kapai);
    engine::GameObject* go = engine().templates().instantiate("qishi", {0, 0, 0});
    spm->reAddHeroInLs1(go, HT::Qishi);
    stepFrames(1);
    HeroBase* knight = go->getComponent<HeroBase>();
    knight->isOnline = true;
    auto send = [&](HT ht, int skill, int lv) {
        auto e = std::make_shared<AttackEventArgs>();
        e->hType = ht;
        e->skill_ID = skill;
        e->skill_lv = lv;
        spm->receiveSkillMessage(go, e);
    };
    // The hero may already carry buffs, so the checks count from here.
    std::size_t buffs = knight->lsBuff.size();
    send(HT::Dilong, 2, 8);  // no defence buff at this level
    EXPECT_EQ(knight->lsBuff.size(), buffs);
    send(HT::Dilong, 2, 1);
    EXPECT_EQ(knight->lsBuff.size(), buffs + 1);
    // A buff from another hero is added to the first and does not replace it.
    send(HT::Zhongjian, 2, 1);
    EXPECT_EQ(knight->lsBuff.size(), buffs + 2);
    EXPECT_FALSE(knight->isGod);
    send(HT::Zhongjian, 4, 1);
    EXPECT_TRUE(knight->isGod);
    EXPECT_EQ(logCount(go->name() + "     >>>>> msk skill 圣盾"), 1);
}

TEST_F(RealHeroes, SoldiersGetTheirKind) {
    start(Mod::kapai);
    engine::GameObject* b = spm->createBing(HT::Bing_jian);
    ASSERT_NE(b, nullptr);
    auto* c = b->getComponent<cry_bing>();
    ASSERT_NE(c, nullptr);
    // The kind asked for must reach the soldier's own component, not just the director's list
    // entry.
    EXPECT_EQ(c->ht, HT::Bing_jian);
    EXPECT_EQ(c->OnDamagedHandler.size(), 1u);
}

}  // namespace
