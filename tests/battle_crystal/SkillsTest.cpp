// Crystal auto-attack, the perk-unlocked skills and the perk dispatcher.
#include <string>

#include <gtest/gtest.h>

#include "battle/dianBean.h"
#include "battle/hDianBean.h"
#include "battle/sjHuodan.h"
#include "combat/DiboCtrl.h"
#include "combat/ZhuiZong.h"
#include "combat/zidan_crystl.h"
#include "tests/battle_crystal/CrystalFixture.h"

namespace {

class Skills : public CrystalTest {};

TEST_F(Skills, CrystalSkillPerksSetFlagLevelAndInterval) {
    makeCrystal(Mod::basic);
    // The last digit of a skill perk's id comes back as the level: 110 gives huoLv 0, 114 gives 4
    // and 125 gives boLv 5. A later perk of the same family overwrites both level and interval, as
    // 114 turns the 2 s of 110 into 1.5 s.
    sj->doBySanone(110);
    EXPECT_TRUE(sj->canHuo);
    EXPECT_EQ(sj->huoLv, 0);
    EXPECT_FLOAT_EQ(sj->huoCd, 2);
    sj->doBySanone(114);
    EXPECT_EQ(sj->huoLv, 4);
    EXPECT_FLOAT_EQ(sj->huoCd, 1.5f);
    sj->doBySanone(142);
    EXPECT_TRUE(sj->canDan);
    EXPECT_FLOAT_EQ(sj->danCd, 0.8f);
    sj->doBySanone(133);
    EXPECT_TRUE(sj->canLaser);
    EXPECT_EQ(sj->laserLv, 3);
    sj->doBySanone(125);
    EXPECT_EQ(sj->boLv, 5);
    sj->doBySanone(151);
    EXPECT_EQ(sj->huodianlv, 1);
    sj->doBySanone(164);
    EXPECT_EQ(sj->fenglv, 4);
    EXPECT_FLOAT_EQ(sj->fengCd, 7);
    sj->doBySanone(170);  // no such family
    sj->doBySanone(999);
    // This flag belongs to perk 305, so the two unknown ids must not have set it.
    EXPECT_FALSE(sd->soSjKill);
}

TEST_F(Skills, CooldownPerkShortensIntervalsUntilALevelSetsThem) {
    makeCrystal(Mod::basic);
    sj->doBySanone(105);
    // The expected values are 0.7 times 2, 2.5 and 10. The perk scales the intervals that stand at
    // that moment; 114 then writes its own 1.5 outright, not 0.7 times 1.5, which would be 1.05.
    EXPECT_NEAR(sj->huoCd, 1.4f, 1e-5);
    EXPECT_NEAR(sj->gong_cd, 1.75f, 1e-5);
    EXPECT_NEAR(sj->fengCd, 7, 1e-5);
    sj->doBySanone(114);
    EXPECT_FLOAT_EQ(sj->huoCd, 1.5f);
}

TEST_F(Skills, FlagPerksAndLifeGain) {
    makeCrystal(Mod::basic);
    struct C {
        int id;
        // A pointer to member lets one loop read a different flag of the same settings object for
        // each perk.
        bool SingtonData::*flag;
    };
    for (const C& c :
         {C{104, &SingtonData::soGDieG20}, C{201, &SingtonData::soUpFang22}, C{204, &SingtonData::soFKilGod102},
          C{206, &SingtonData::soFJiansu}, C{302, &SingtonData::soAddhp50}, C{303, &SingtonData::sohpPer105},
          C{304, &SingtonData::soDamHp105}, C{305, &SingtonData::soSjKill}}) {
        SCOPED_TRACE(c.id);
        // The flags pile up over the loop, since nothing resets them between rounds. Reading false
        // first therefore also shows that no earlier perk in the list switched this one on.
        EXPECT_FALSE(sd->*c.flag);
        sj->doBySanone(c.id);
        EXPECT_TRUE(sd->*c.flag);
    }
    EnemyAttackEventArgs hit;
    // Each hit takes one life, even with default arguments. Four hits leave 1 of 5, the first perk
    // 301 adds three to make 4, and the second would reach 7 but stops at 5.
    for (int i = 0; i < 4; ++i) sj->beDamaged(nullptr, hit);
    sj->doBySanone(301);
    EXPECT_EQ(sj->sj_life_now, 4);
    sj->doBySanone(301);
    EXPECT_EQ(sj->sj_life_now, 5) << "capped at the maximum";
}

TEST_F(Skills, AutoAttackAtLevelFourShootsTheFirstListedMonsterInRange) {
    makeCrystal(Mod::fangxian);
    addGuai(crystalPos() + engine::Vec3(30, 0, 0));  // out of range
    // The expected target stands 8 units away while a later one stands at 3, so this fails if the
    // crystal picks by distance instead of by list order.
    engine::GameObject* near = addGuai(crystalPos() + engine::Vec3(8, 0, 0));
    addGuai(crystalPos() + engine::Vec3(3, 0, 0));
    // No shot at 2.45 s and one at 2.55 s pin the first shot to about 2.5 s after the start.
    stepSeconds(2.45);
    EXPECT_EQ(count<zidan_crystl>(), 0);
    stepSeconds(0.1);
    auto shots = engine().findObjectsOfType<zidan_crystl>();
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(shots[0]->targetObj.get(), near);
    EXPECT_EQ(shots[0]->args->skill_ID, 1);
    EXPECT_EQ(shots[0]->args->hType, GameData::HeroType::ZhuShui);
    EXPECT_EQ(shots[0]->args->skill_damage, sj->gong);
    EXPECT_TRUE(shots[0]->args->skill_ToRight);
    EXPECT_EQ(shots[0]->args->message, "ZhuShui英雄施放了技能1");
    // The interval after a shot is not one fixed number, so the test checks a range. The 1e-5
    // leaves room for float rounding at both ends.
    EXPECT_GE(sj->gong_cd, 2.2f - 1e-5f);
    EXPECT_LE(sj->gong_cd, 2.5f + 1e-5f);
}

TEST_F(Skills, NoAutoAttackBelowLevelFour) {
    makeCrystal(Mod::basic);
    addGuai(crystalPos() + engine::Vec3(3, 0, 0));
    // Six seconds is more than twice the longest interval of 2.5 s, so a crystal that could shoot
    // would have done so.
    stepSeconds(6);
    EXPECT_EQ(count<zidan_crystl>(), 0);
}

struct BallCase {
    int perk, balls;
};

class Fireballs : public CrystalTest, public ::testing::WithParamInterface<BallCase> {};

TEST_P(Fireballs, ByLevelAndOnlyWithATarget) {
    const BallCase& c = GetParam();
    makeCrystal(Mod::basic);
    sj->doBySanone(c.perk);
    // The first wait runs past the 2 s interval with no monster in the scene. The second, after a
    // monster is added, has to bring exactly one volley, since the balls of a second one would
    // raise the count.
    stepSeconds(2.1);
    EXPECT_EQ(count<sjHuodan>(), 0) << "no monster in range: no fire";
    addGuai(crystalPos() + engine::Vec3(10, 3, 0));
    stepSeconds(2.05);
    auto balls = engine().findObjectsOfType<sjHuodan>();
    ASSERT_EQ(static_cast<int>(balls.size()), c.balls);
    EXPECT_EQ(balls[0]->gameObject()->name(), "huodan");
    EXPECT_EQ(balls[0]->args->skill_ID, 5);
    // The ball carries the perk's last digit as its level: perk 112 is level 2 and fires four
    // balls.
    EXPECT_EQ(balls[0]->args->sjskLv, c.perk % 10);
}

INSTANTIATE_TEST_SUITE_P(Skills, Fireballs, ::testing::Values(BallCase{110, 3}, BallCase{112, 4}, BallCase{113, 5}),
                         [](const auto& p) { return "perk" + std::to_string(p.param.perk); });

TEST_F(Skills, BulletsAndWavesByLevel) {
    makeCrystal(Mod::basic);
    engine::GameObject* g = addGuai(crystalPos() + engine::Vec3(12, 0, 0));
    sj->doBySanone(143);
    stepSeconds(0.85);
    auto shots = engine().findObjectsOfType<ZhuiZong>();
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(shots[0]->targetObj.get(), g);
    EXPECT_TRUE(shots[0]->args->skill_ToRight) << "levels 3 to 5 shoot to the right";
    stepSeconds(0.3);
    EXPECT_EQ(count<ZhuiZong>(), 2) << "a second shot 0.3 s later";

    sj->doBySanone(123);
    // The two waits add up to 5.7 s, and the three waves must all be in the scene at that moment.
    // Perk 143 keeps shooting meanwhile, which does no harm because the count goes by component
    // type.
    stepSeconds(5.05);
    stepSeconds(0.65);
    EXPECT_EQ(count<DiboCtrl>(), 3) << "three ground waves at level 3";
    for (auto* w : engine().findObjectsOfType<DiboCtrl>()) EXPECT_EQ(w->args->skill_ID, 3);
}

struct StrikeCase {
    int perk, strikes;
};

class Lightning : public CrystalTest, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(Lightning, StrikesWithoutTargetsByLevel) {
    const StrikeCase& c = GetParam();
    makeCrystal(Mod::basic);
    sj->doBySanone(c.perk);
    stepSeconds(2.55);
    EXPECT_EQ(count<dianBean>(), 1);
    // The second count is taken at 4.0 s. A strike that finds no monster stays in the scene for
    // two seconds, so the first one is still there and is counted with the later ones.
    stepSeconds(1.45);
    EXPECT_EQ(count<dianBean>(), c.strikes);
}

INSTANTIATE_TEST_SUITE_P(Skills, Lightning,
                         ::testing::Values(StrikeCase{130, 1}, StrikeCase{132, 2}, StrikeCase{134, 3}),
                         [](const auto& p) { return "perk" + std::to_string(p.param.perk); });

TEST_F(Skills, FireLightningUsesItsOwnStrike) {
    makeCrystal(Mod::basic);
    engine::GameObject* g = addGuai(crystalPos() + engine::Vec3(5, 0, 0));
    sj->doBySanone(150);
    stepSeconds(2.65);
    auto strikes = engine().findObjectsOfType<hDianBean>();
    ASSERT_EQ(strikes.size(), 1U);
    EXPECT_EQ(strikes[0]->args->skill_ID, 6);
    // Monsters from addGuai start with 1000 life unless the call says otherwise. The test asks for
    // a loss, not for its size.
    EXPECT_LT(life(g), 1000) << "the lone monster in range is hit";
}

TEST_F(Skills, WindPulsesHitMonstersInsideItsRadius) {
    makeCrystal(Mod::basic);
    // The life is far above what three pulses take, so the monster survives and no loss is cut off
    // at zero.
    engine::GameObject* in = addGuai(crystalPos() + engine::Vec3(3, 0, 0), 100000);
    engine::GameObject* out = addGuai(crystalPos() + engine::Vec3(5, 0, 0), 100000);
    sj->doBySanone(160);
    stepSeconds(1.95);
    EXPECT_EQ(life(in), 100000);
    stepSeconds(0.4);
    // The damage of one pulse is measured, not written down, so the later check of three equal
    // pulses holds for whatever damage the wind is set to.
    const double one = 100000 - life(in);
    EXPECT_GT(one, 0) << "first pulse 0.3 s after the cast";
    stepSeconds(2.1);
    EXPECT_NEAR(100000 - life(in), 3 * one, 1e-6) << "three pulses per cast";
    EXPECT_EQ(life(out), 100000);
}

TEST_F(Skills, SlowAuraHandsASpeedBuffToNearMonsters) {
    makeCrystal(Mod::basic);
    engine::GameObject* in = addGuai(crystalPos() + engine::Vec3(3, 0, 0));
    engine::GameObject* out = addGuai(crystalPos() + engine::Vec3(6, 0, 0));
    sj->doBySanone(206);
    EXPECT_TRUE(sj->effJiasu.get()->activeSelf());
    stepSeconds(0.35);
    // The aura is recognised by buff id 17 in the monster's list, so this shows that the buff was
    // handed over, not how much it slows.
    auto has17 = [](engine::GameObject* go) {
        for (const BuffBean& b : go->getComponent<GuaiBase>()->lsBuff)
            if (b.id == 17) return true;
        return false;
    };
    EXPECT_TRUE(has17(in));
    EXPECT_FALSE(has17(out));
}

}  // namespace
