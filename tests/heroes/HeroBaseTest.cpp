// Hero component: damage routine, perks, buffs, heals from other units.
#include "core/EnemyAttackEventArgs.h"
#include "core/UnitStates.h"
#include "heroes/FashiCtrl.h"
#include "heroes/QishiCtrl.h"
#include "heroes/cry_bing.h"
#include "tests/heroes/HeroFixture.h"

namespace {

using HT = GameData::HeroType;
using GT = GameData::GuaiType;

class HeroBaseTest : public HeroTest {
protected:
    // Life is set after the first frame, so nothing that frame sets up can overwrite it. Maximum
    // and current life start equal.
    QishiCtrl* knight(double life = 1000) {
        QishiCtrl* k = spawn<QishiCtrl>("qishi", {0, 0, 0});
        stepFrames(1);
        k->_life_begin = k->_life_now = life;
        return k;
    }
    EnemyAttackEventArgs hit(GT gt, int skill, int damage) {
        EnemyAttackEventArgs a;
        a.gt = gt;
        a.skill_ID = skill;
        a.skill_damage = damage;
        return a;
    }
    // Any object will do as a sender, but it must exist: a hit with a null sender is ignored, as
    // MonsterHitsByKind checks.
    engine::GameObject* sender() { return spm->gameObject(); }
};

TEST_F(HeroBaseTest, DamageTakesNinetyPercentAndHealsNegative) {
    struct Case {
        int damage;
        double after;
    };
    // The share taken is cut to whole life: 55 gives 49.5, so 49 is lost and 51 left, and 1 gives
    // 0.9, so nothing is lost. A negative hit heals in full and may pass the maximum, 100 to 120.
    const Case cases[] = {{1, 100}, {10, 91}, {0, 100}, {-20, 120}, {55, 51}};
    for (const Case& c : cases) {
        QishiCtrl* k = knight(100);
        k->handle_damage(c.damage);
        EXPECT_DOUBLE_EQ(k->_life_now, c.after) << c.damage;
        EXPECT_DOUBLE_EQ(k->life_per, c.after / 100) << c.damage;
        EXPECT_FALSE(k->dead);
    }
}

TEST_F(HeroBaseTest, ZeroLifeDiesHalfLifeLives) {
    QishiCtrl* k = knight(100);
    k->_life_now = 9.5;
    k->handle_damage(10);  // 9 taken: 0.5 left
    EXPECT_FALSE(k->dead);
    EXPECT_DOUBLE_EQ(k->_life_now, 0.5);
    // Exactly 9 is taken from 9, so life reaches 0 and the hero falls, goes offline and pays out
    // 20 energy.
    k->_life_now = 9;
    const int energy = sd->douNum;
    k->handle_damage(10);
    EXPECT_TRUE(k->dead);
    EXPECT_FALSE(k->isOnline);
    EXPECT_EQ(k->deadStep, 1);
    EXPECT_EQ(sd->douNum, energy + 20);
}

TEST_F(HeroBaseTest, FallenHeroHitAgainDoesNotFallTwice) {
    QishiCtrl* k = knight(100);
    k->handle_damage(500);
    const int energy = sd->douNum;
    // 5 is a marker: a second fall would set the step back to 1 and pay the energy again.
    k->deadStep = 5;
    k->handle_damage(500);
    EXPECT_EQ(sd->douNum, energy);
    EXPECT_EQ(k->deadStep, 5);
}

TEST_F(HeroBaseTest, FirstTutorialKeepsStarterHeroesAtFiveLife) {
    sd->mysaveData.ifTchNe1 = true;
    QishiCtrl* k = knight(100);
    k->handle_damage(10000);
    EXPECT_FALSE(k->dead);
    EXPECT_DOUBLE_EQ(k->_life_now, 5);
    FashiCtrl* m = spawn<FashiCtrl>("fashi", {1, 0, 0});
    stepFrames(1);
    m->handle_damage(1000000);
    EXPECT_FALSE(m->dead);
    EXPECT_DOUBLE_EQ(m->_life_now, 5);
    // The floor of 5 life does not cover soldiers.
    cry_bing* b = spawn<cry_bing>("bing_jian", {2, 0, 0});
    stepFrames(1);
    b->handle_damage(1000000);
    EXPECT_TRUE(b->dead);
}

// The perk is a flag in the shared data, spent by the first hero that would fall. The soldier dies
// without spending it; the knight is put back to half of 1000, and the next blow finds the flag
// cleared and kills.
TEST_F(HeroBaseTest, HalfLifePerkSavesFirstHeroOnly) {
    sd->soAddhp50 = true;
    cry_bing* b = spawn<cry_bing>("bing_jian", {2, 0, 0});
    stepFrames(1);
    b->handle_damage(1000000);
    EXPECT_TRUE(b->dead);
    EXPECT_TRUE(sd->soAddhp50);
    QishiCtrl* k = knight(1000);
    k->handle_damage(100000);
    EXPECT_FALSE(k->dead);
    EXPECT_DOUBLE_EQ(k->_life_now, 500);
    EXPECT_FALSE(sd->soAddhp50);
    k->handle_damage(100000);
    EXPECT_TRUE(k->dead);
}

TEST_F(HeroBaseTest, WoundedHealPerkLeavesSoldiersAlone) {
    sd->soDamHp105 = true;
    cry_bing* b = spawn<cry_bing>("bing_jian", {2, 0, 0});
    stepFrames(1);
    b->_life_begin = b->_life_now = 1000;
    // Each hit takes 9, so after thirty the soldier has exactly 730; one heal would show.
    for (int i = 0; i < 30; ++i) b->handle_damage(10);
    EXPECT_DOUBLE_EQ(b->_life_now, 1000 - 30 * 9);
}

TEST_F(HeroBaseTest, LowLifeHealChecksLifeBeforeTheHit) {
    QishiCtrl* k = knight(1000);
    k->skLv2 = 3;
    k->ifBuffOn = true;
    k->_life_now = 250;
    // 90 % of 223 is cut to 200, leaving 50, but the check saw 250 and did not fire.
    k->handle_damage(223);  // 25 % to 5 %: not yet
    EXPECT_TRUE(k->ifBuffOn);
    EXPECT_TRUE(k->lsBuff.empty());
    // A hit of 1 takes no life at all, yet it runs the check, which now sees 50 and spends the
    // buff.
    k->handle_damage(1);
    EXPECT_FALSE(k->ifBuffOn);
    ASSERT_EQ(k->lsBuff.size(), 1u);
    EXPECT_EQ(k->lsBuff[0].id, 2);
    EXPECT_FLOAT_EQ(k->lsBuff[0].goTime, 20);
    EXPECT_FLOAT_EQ(k->lsBuff[0].ins, 0.02f);
}

TEST_F(HeroBaseTest, HealOverTimeAndMaxLifePerkPassTheMaximum) {
    // Lives whose shares are not whole numbers, so the cut to whole life is plain.
    QishiCtrl* k = knight(1010);
    k->addHot(0, 0);
    // Long enough for one tick only; a second would add another 20.
    stepSeconds(1.1);
    EXPECT_DOUBLE_EQ(k->_life_now, 1030);  // + 20 of 20.2
    QishiCtrl* k2 = knight(1000);
    k2->soFHp10();
    EXPECT_DOUBLE_EQ(k2->_life_begin, 1100);
    // The gain is a tenth of the new maximum, 110, so current life ends above 1100.
    EXPECT_DOUBLE_EQ(k2->_life_now, 1110);
}

TEST_F(HeroBaseTest, InvulnerableIgnoresMonsterHitsButNotPoison) {
    QishiCtrl* k = knight(1100);
    // The lambda is called on the spot to build the poison, 1.5 % of the 1100 maximum a tick.
    k->handBuffs([] {
        BuffBean b;
        b.initIns(19, true, 11, false, true, 0.015f, 1, 11);
        return b;
    }());
    k->isGod = true;
    k->beDamaged(sender(), hit(GT::SlameHg, 1, 100));
    EXPECT_DOUBLE_EQ(k->_life_now, 1100);
    stepSeconds(1.1);
    EXPECT_DOUBLE_EQ(k->_life_now, 1084);  // - 16 of 16.5
}

TEST_F(HeroBaseTest, MonsterHitsByKind) {
    struct Case {
        GT gt;
        int skill;
        double life;
        std::size_t buffs;
    };
    // An ordinary hit of 100 takes 90. BossFenmo's skill 2 takes it twice, SlameHg's skill 2 does
    // nothing, and SishenGu leaves a buff without taking life.
    const Case cases[] = {
        {GT::SlameHg, 1, 910, 0},    {GT::SlameHg, 2, 1000, 0},  {GT::SlameLv, 1, 910, 1},
        {GT::SlameLv_big, 1, 910, 1}, {GT::BossFenmo, 2, 820, 0}, {GT::BossFenmo, 1, 910, 0},
        {GT::SishenGu, 1, 1000, 1},
    };
    for (const Case& c : cases) {
        QishiCtrl* k = knight(1000);
        k->beDamaged(sender(), hit(c.gt, c.skill, 100));
        EXPECT_DOUBLE_EQ(k->_life_now, c.life) << static_cast<int>(c.gt) << " " << c.skill;
        EXPECT_EQ(k->lsBuff.size(), c.buffs) << static_cast<int>(c.gt);
    }
    QishiCtrl* k = knight(1000);
    k->beDamaged(nullptr, hit(GT::SlameHg, 1, 100));
    EXPECT_DOUBLE_EQ(k->_life_now, 1000);
    // This kind kills outright: damage of 1 ends a knight with 1000 life.
    k->beDamaged(sender(), hit(GT::RedChao, 1, 1));
    EXPECT_TRUE(k->dead);
}

TEST_F(HeroBaseTest, StunHoldsAndEnds) {
    QishiCtrl* k = knight(1000);
    // Set as if the main skill were running, to show that the stun breaks it off and returns the
    // hero to Idle.
    k->isMainSking = true;
    BuffBean b;
    b.initCtrl(6, true, 3);
    k->handBuffs(b);
    EXPECT_TRUE(k->isbeCtrl);
    EXPECT_FALSE(k->isMainSking);
    EXPECT_EQ(k->_state, GameData::QishiState::Idle);
    stepSeconds(3.1);
    EXPECT_FALSE(k->isbeCtrl);
    EXPECT_TRUE(k->lsBuff.empty());
}

TEST_F(HeroBaseTest, DefenceUpRefreshesAndLastsFixedFrames) {
    QishiCtrl* k = knight(1000);
    k->wfang = 100;
    k->mfang = 50;
    k->addFang(0.2f, 5);
    // The second call renews the buff instead of stacking: 120, not 144.
    k->addFang(0.2f, 5);
    EXPECT_EQ(k->wfang, 120);
    EXPECT_EQ(k->mfang, 60);
    // The buff is still there after 249 frames and gone after 251.
    stepFrames(249);
    EXPECT_EQ(k->wfang, 120);
    stepFrames(2);
    EXPECT_EQ(k->wfang, 96);  // 120 - 24: the share of the value at the end
    EXPECT_EQ(k->mfang, 48);
}

TEST_F(HeroBaseTest, HealsFromOtherUnitsByLevel) {
    struct Case {
        int type, lv;
        double after;
    };
    // Type 1 adds 200 at level 2, 250 at levels 3 and 4, 300 at 5 and 350 at 6; type 2 adds 100 at
    // level 1 and 140 at 5.
    const Case cases[] = {{1, 6, 850}, {1, 5, 800}, {1, 4, 750}, {1, 3, 750}, {1, 2, 700}, {2, 1, 600}, {2, 5, 640}};
    for (const Case& c : cases) {
        QishiCtrl* k = knight(1000);
        k->_life_now = 500;
        k->todoByType(c.type, c.lv);
        EXPECT_DOUBLE_EQ(k->_life_now, c.after) << c.type << " " << c.lv;
    }
    QishiCtrl* k = knight(1000);
    // 950 + 350 is held at the maximum, unlike the heal over time.
    k->_life_now = 950;
    k->todoByType(1, 6);
    EXPECT_DOUBLE_EQ(k->_life_now, 1000);
    k->_life_now = 500;
    // With this flag set the same heal adds nothing.
    k->ifZuzhou = true;
    k->todoByType(1, 6);
    EXPECT_DOUBLE_EQ(k->_life_now, 500);
}

TEST_F(HeroBaseTest, ShieldFromHeavySwordLastsBySkillLevel) {
    sd->s_dataObj(HT::Zhongjian)->skill_3_lv = 2;
    QishiCtrl* k = knight(1000);
    k->todoByType(4, 1);
    EXPECT_TRUE(k->isGod);
    stepSeconds(3.4);
    EXPECT_TRUE(k->isGod);
    stepSeconds(0.2);
    EXPECT_FALSE(k->isGod);
    cry_bing* b = spawn<cry_bing>("bing_jian", {2, 0, 0});
    stepFrames(1);
    b->todoByType(4, 1);
    // Soldiers get no shield from the same call.
    EXPECT_FALSE(b->isGod);
}

TEST_F(HeroBaseTest, AttackPerks) {
    QishiCtrl* k = knight(1000);
    k->gong = 100;
    k->soGgong10();
    EXPECT_EQ(k->gong, 110);
    k->soGgSped10();
    EXPECT_FLOAT_EQ(k->attackCd, 0.48f);
    EXPECT_FLOAT_EQ(k->atkScale, 1.625f);
    k->soGBao10();
    EXPECT_EQ(k->baoji, 18);
    // Put back to 100 so the timed perk is measured alone: 120 while it lasts, then 120 - 24 = 96,
    // a fifth of the value at its end.
    k->gong = 100;
    k->soGTem20();
    EXPECT_EQ(k->gong, 120);
    stepSeconds(10.05);
    EXPECT_EQ(k->gong, 96);
    k->bd_sk1_CD = 7;
    k->soGgCd10();
    EXPECT_FLOAT_EQ(k->bd_sk1_CD, 7);  // not for the knight
    FashiCtrl* m = spawn<FashiCtrl>("fashi", {1, 0, 0});
    stepFrames(1);
    m->bd_sk1_CD = 7;
    m->bd_sk2_CD = 2;
    // The mage's first pause drops from 7 to 5, while the second stays at 2.
    m->soGgCd10();
    EXPECT_FLOAT_EQ(m->bd_sk1_CD, 5);
    EXPECT_FLOAT_EQ(m->bd_sk2_CD, 2);
}

TEST_F(HeroBaseTest, DefencePerkAtLowLife) {
    sd->soUpFang22 = true;
    QishiCtrl* k = knight(1000);
    k->wfang = 100;
    // Leaves 910, far above the limit, so the perk must stay unspent; the next hit takes 720.
    k->handle_damage(100);
    EXPECT_TRUE(sd->soUpFang22);
    k->handle_damage(800);  // 190 left: below 20 %
    EXPECT_FALSE(sd->soUpFang22);
    EXPECT_EQ(k->wfang, 120);
}

TEST_F(HeroBaseTest, SkillRecordCarriesTheUnit) {
    QishiCtrl* k = knight(1000);
    k->gong = 77;
    const auto a = k->getNowArgs(4, 3);
    EXPECT_EQ(a->skill_ID, 4);
    EXPECT_EQ(a->hType, HT::Qishi);
    EXPECT_EQ(a->skill_damage, 77);
    EXPECT_EQ(a->skill_lv, 3);
    EXPECT_FLOAT_EQ(a->skill_range, 1);
    EXPECT_EQ(a->message, "Qishi英雄施放了技能4");
    // False reports no skill event and true reports one.
    k->DoItNow(false, 2);
    EXPECT_EQ(count(HT::Qishi, 2), 0);
    k->DoItNow(true, 2);
    EXPECT_EQ(count(HT::Qishi, 2), 1);
}

TEST_F(HeroBaseTest, RegenerationOffTheField) {
    QishiCtrl* k = knight(2000);
    k->isOnline = false;
    k->_life_now = 1000;
    // Just over 3 s holds one tick of 2 % of current life: 1000 gives 20, then 1020 gives 20.4,
    // not cut to whole life.
    stepSeconds(3.05);
    EXPECT_NEAR(k->_life_now, 1020, 1e-6);
    stepSeconds(3.05);
    EXPECT_NEAR(k->_life_now, 1040.4, 1e-6);
    // Life above the maximum is brought down to it by the next tick.
    k->_life_now = 2100;
    stepSeconds(3.05);
    EXPECT_DOUBLE_EQ(k->_life_now, 2000);
}

}  // namespace

namespace {
// Counts the objects named buffEff at any depth below t, leaving out t itself.
int marksOn(const engine::Transform* t) {
    int n = 0;
    for (int i = 0; i < t->childCount(); ++i) {
        const engine::Transform* c = t->getChild(i);
        n += (c->gameObject()->name() == "buffEff") + marksOn(c);
    }
    return n;
}
}  // namespace

TEST_F(HeroBaseTest, DefenceAndAttackMarksGoWithTheirBuffs) {
    QishiCtrl* k = knight(1000);
    for (int i = 0; i < 3; ++i) {
        k->addFang(0.2f, 5);
        k->addGong(0.2f, 5);
        stepFrames(1);
    }
    EXPECT_EQ(marksOn(k->transform()), 2);  // one each, however often refreshed
    // Past the roughly 250 frames a defence buff lasts, counted from the last refresh.
    stepFrames(260);
    EXPECT_TRUE(k->lsBuff.empty());
    EXPECT_EQ(marksOn(k->transform()), 0);
}

TEST_F(HeroBaseTest, HealOverTimeKeepsOneMarkAndTakesItAtTheEnd) {
    QishiCtrl* k = knight(1000);
    k->addHot(0, 0);
    // Checked halfway, after several ticks, so a mark added on each tick would show; by 10.5 s the
    // buff and its mark are both gone.
    stepSeconds(5.5);
    EXPECT_EQ(marksOn(k->transform()), 1);
    stepSeconds(5);
    EXPECT_TRUE(k->lsBuff.empty());
    EXPECT_EQ(marksOn(k->transform()), 0);
}
