// Crystal set-up by mode, upgrade ring, summon circles, circle-tower purchase,
// hits, shield, defeat, revive and buff marks.
#include <gtest/gtest.h>

#include "battle/fu_crystle.h"
#include "battle/soKillDan.h"
#include "core/ColumnsHero.h"
#include "core/GameTags.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "tests/battle_crystal/CrystalFixture.h"
#include "tests/support/CaseName.h"

namespace {

// The true argument takes in inactive objects, so a price can be read while its button is hidden.
// The object must have a Text below it, as the result is used without a null test.
std::string labelOf(engine::GameObject* go) { return go->getComponentInChildren<engine::Text>(true)->text(); }

// The state expected right after the build in one game mode; lives stands for the current lives,
// the starting lives and the number of life icons alike.
struct ModeCase {
    const char* name;
    GameData::RoundMod mod;
    int lv, lives;
    bool heroCircles;
};

class Base : public CrystalTest {};
class SetUpByMode : public CrystalTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SetUpByMode, LevelLivesAndCircles) {
    const ModeCase& c = GetParam();
    makeCrystal(c.mod);
    EXPECT_EQ(sj->cry_lv, c.lv);
    EXPECT_EQ(sj->sj_life_now, c.lives);
    EXPECT_EQ(sj->sj_life_begin, c.lives);
    EXPECT_EQ(static_cast<int>(sj->hpList.size()), c.lives);
    // The first circle is not checked in singHero mode, so heroCircles has no effect in that row
    // of the table.
    if (c.mod != Mod::singHero) {
        EXPECT_EQ(sj->fazhen1.get()->activeSelf(), c.heroCircles);
    }
    EXPECT_FALSE(sj->cry_quan.get()->activeSelf());
    EXPECT_TRUE(sj->cry_mod_lv1.get()->activeSelf() == (c.lv == 1));
    EXPECT_TRUE(sj->cry_mod_lv4.get()->activeSelf() == (c.lv == 4));
    // Modes that begin at level 4 show 50 before any tap; CardModeTapOnlyRefreshesThePrice covers
    // the change to 150.
    if (c.lv == 4) {
        EXPECT_EQ(labelOf(sj->cry_up.get()), "50");
    }
}

INSTANTIATE_TEST_SUITE_P(Base, SetUpByMode,
                         ::testing::Values(ModeCase{"basic", GameData::RoundMod::basic, 1, 5, true},
                                           ModeCase{"fangxian", GameData::RoundMod::fangxian, 4, 10, false},
                                           ModeCase{"kapai", GameData::RoundMod::kapai, 4, 10, false},
                                           ModeCase{"singHero", GameData::RoundMod::singHero, 1, 5, false}),
                         CaseName{});

// level is the stage number that the attack power should be based on. Chapter 1 round 3 stays 3,
// chapter 2 round 4 becomes 25 + 4 = 29, and chapter 9 round 2 is expected at 30.
struct StageCase {
    const char* name;
    int scene, round, level;
};

class AttackPower : public CrystalTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(AttackPower, FollowsTheStage) {
    const StageCase& c = GetParam();
    makeCrystal(Mod::basic, c.scene, c.round);
    EXPECT_EQ(sj->gong, sd->getHeroIns(c.level, H::Fashi, GameData::zd_mg, GameData::zd_mg_add));
    // Without this, the comparison above would also pass if both sides were 0.
    EXPECT_GT(sj->gong, 0);
}

INSTANTIATE_TEST_SUITE_P(Base, AttackPower,
                         ::testing::Values(StageCase{"chapter1_round3", 1, 3, 3}, StageCase{"chapter2_round4", 2, 4, 29},
                                           StageCase{"chapter9_round2", 9, 2, 30}),
                         CaseName{});

TEST_F(Base, ChapterTwoUsesItsTemplatesAndScenery) {
    makeCrystal(Mod::basic, 2, 1);
    EXPECT_EQ(sj->wuta.name(), "wuta2");
    EXPECT_EQ(sj->mota.name(), "mota2");
    EXPECT_EQ(sj->hpImg.name(), "cry_hp2");
    EXPECT_TRUE(sj->scenObj2.get()->activeSelf());
    EXPECT_FALSE(sj->scenObj1.get()->activeSelf());
    // activeInHierarchy also takes the parents into account, so a node counts as hidden when the
    // scenery above it is switched off, even if its own flag is still on.
    EXPECT_TRUE(sj->cry_sc2_lv1.get()->activeInHierarchy());
    EXPECT_FALSE(sj->cry_mod_lv1.get()->activeInHierarchy()) << "the chapter-1 crystal node is hidden";
}

// Each upgrade gives two current lives, but the first raises the starting lives by just one.
// Current lives therefore run 5, 7, 9, 11 against 5, 6, 8, 10, and the icons follow the current
// value. The prices 80, 110 and 150 leave 660 of the 1000 coins.
TEST_F(Base, UpgradesRaiseLivesAndPriceUntilLocked) {
    makeCrystal(Mod::basic, 1, 3, 1000);
    struct Step {
        int price, lv, lives, all;
    };
    int gold = 1000;
    for (const Step& s : {Step{80, 2, 7, 6}, Step{110, 3, 9, 8}, Step{150, 4, 11, 10}}) {
        SCOPED_TRACE(s.lv);
        // The ring closes after each purchase, so every round of the loop has to open it again.
        tapWorld(crystalPos());
        ASSERT_TRUE(sj->cry_quan.get()->activeSelf());
        EXPECT_EQ(labelOf(sj->cry_up.get()), std::to_string(s.price));
        tapObject(sj->cry_up);
        gold -= s.price;
        EXPECT_EQ(sj->cry_lv, s.lv);
        EXPECT_EQ(sj->sj_life_now, s.lives);
        EXPECT_EQ(sj->sj_life_begin, s.all);
        EXPECT_EQ(static_cast<int>(sj->hpList.size()), s.lives);
        EXPECT_EQ(sd->zhaoGold, gold);
        stepSeconds(0.15);
        EXPECT_FALSE(sj->cry_quan.get()->activeSelf()) << "the ring hides 0.1 s after an upgrade";
    }
    EXPECT_TRUE(sd->lockUpCry);
    EXPECT_TRUE(sj->cry_mod_lv4.get()->activeSelf());
    EXPECT_FALSE(sj->cry_mod_lv3.get()->activeSelf());
    // At level 4 a tap on the crystal shows the lock sign, and pressing the upgrade button must
    // not take a fourth payment although 660 coins remain.
    tapWorld(crystalPos());
    EXPECT_TRUE(sj->lockup.get()->activeSelf());
    tapObject(sj->cry_up);
    EXPECT_EQ(sd->zhaoGold, gold) << "a locked button does nothing";
}

// 79 coins are one short of the first price of 80. The refused press leaves the ring open, so it
// closes by its own 2 s timer and not by the shorter one that follows a purchase.
TEST_F(Base, UpgradeWithTooFewCoinsChangesNothing) {
    makeCrystal(Mod::basic, 1, 3, 79);
    tapWorld(crystalPos());
    tapObject(sj->cry_up);
    EXPECT_EQ(sj->cry_lv, 1);
    EXPECT_EQ(sd->zhaoGold, 79);
    EXPECT_TRUE(sj->cry_quan.get()->activeSelf());
    stepSeconds(2.1);
    EXPECT_FALSE(sj->cry_quan.get()->activeSelf()) << "the ring hides 2 s after opening";
}

// The panel is stretched over the whole canvas by its anchors with no extra size, so it covers the
// crystal's screen point. The same tap works once the panel is off, which shows that the panel
// alone had blocked it.
TEST_F(Base, TapOverTheInterfaceIsIgnored) {
    makeCrystal(Mod::basic, 1, 3, 500);
    engine::GameObject* canvas = engine().createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
    engine::GameObject* panel = engine().createObject("Panel", canvas->transform());
    panel->addComponent<engine::Image>();
    auto* rt = engine::RectTransform::of(panel);
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    stepFrames(1);
    tapWorld(crystalPos());
    EXPECT_FALSE(sj->cry_quan.get()->activeSelf());
    panel->setActive(false);
    tapWorld(crystalPos());
    EXPECT_TRUE(sj->cry_quan.get()->activeSelf());
}

// In card mode the crystal already stands at level 4. The tap changes the label from 50 to 150 and
// never opens the ring.
TEST_F(Base, CardModeTapOnlyRefreshesThePrice) {
    makeCrystal(Mod::kapai, 1, 3, 1000);
    EXPECT_EQ(labelOf(sj->cry_up.get()), "50");
    tapWorld(crystalPos());
    EXPECT_EQ(labelOf(sj->cry_up.get()), "150");
    EXPECT_FALSE(sj->cry_quan.get()->activeSelf());
}

// The second circle asks the higher price once the first hero has been summoned: 200 - 40 = 160,
// then 160 - 100 = 60.
TEST_F(Base, HeroSummonsCostFortyThenHundred) {
    makeCrystal(Mod::basic, 1, 3, 200);
    tapObject(sj->fazhen1);
    ASSERT_TRUE(sj->youquan1.get()->activeSelf());
    EXPECT_FALSE(sj->youquan2.get()->activeSelf());
    EXPECT_EQ(labelOf(sj->youquan1.get()), "40");
    tapPath("fazhen1/youquan1/hero_1");
    EXPECT_EQ(sd->zhaoGold, 160);
    EXPECT_TRUE(sj->ifZhaoOneHero);
    stepFrames(2);
    EXPECT_FALSE(sj->fazhen1.get()->activeSelf()) << "a circle serves once";
    tapObject(sj->fazhen2);
    EXPECT_EQ(labelOf(sj->youquan2.get()), "100");
    tapPath("fazhen2/youquan2/hero_2");
    EXPECT_EQ(sd->zhaoGold, 60);
}

TEST_F(Base, EmptyTeamSlotSummonsNothingAndCostsNothing) {
    makeCrystal(Mod::basic, 1, 3, 200);
    // hero_2 takes its hero from index 2 of the team. The slot is emptied after makeCrystal
    // because that call fills the team list itself.
    sd->ls_hero_WtOn[2] = H::Nobody;
    tapObject(sj->fazhen2);
    ASSERT_TRUE(sj->youquan2.get()->activeSelf());
    tapPath("fazhen2/youquan2/hero_2");
    EXPECT_EQ(sd->zhaoGold, 200);
    EXPECT_FALSE(sj->ifZhaoOneHero);
}

// The flag is set before the build, and the lock sign already shows when makeCrystal returns.
// Circle 4 stays unlocked as a control: the same kind of tap opens its ring.
TEST_F(Base, LockedCircleDoesNotOpen) {
    sd->lockZhen3 = true;
    makeCrystal(Mod::basic, 1, 3, 200);
    EXPECT_TRUE(sj->lockzhen3.get()->activeSelf());
    EXPECT_FALSE(sj->lockzhen4.get()->activeSelf());
    tapObject(sj->fazhen3);
    EXPECT_FALSE(sj->youquan3.get()->activeSelf());
    tapObject(sj->fazhen4);
    EXPECT_TRUE(sj->youquan4.get()->activeSelf());
    stepSeconds(1.6);
    EXPECT_FALSE(sj->youquan4.get()->activeSelf()) << "a circle ring hides 1.5 s after opening";
}

// The price is taken at the tap while the tower comes later: nothing at 1.4 s, present at 1.6 s.
// The second tower costs more, so the coins go from 200 to 140 to 60. The two choices also differ
// in kind: ta1_fa yields a magic tower and ta2_jian one that is not.
TEST_F(Base, TowersCostSixtyThenEightyAndAppearAfterOneAndAHalfSeconds) {
    makeCrystal(Mod::basic, 1, 3, 200);
    tapObject(sj->fazhen3);
    EXPECT_EQ(labelOf(sj->youquan3.get()), "60");
    tapPath("fazhen3/youquan3/ta1_fa");
    EXPECT_EQ(sd->zhaoGold, 140);
    stepSeconds(1.4);
    EXPECT_EQ(sd->ta1.get(), nullptr);
    stepSeconds(0.2);
    ASSERT_NE(sd->ta1.get(), nullptr);
    EXPECT_TRUE(sd->ta1.get()->getComponent<fu_crystle>()->isMagic);
    EXPECT_EQ(sd->ta1.get()->tag(), GameData::tagFushui);
    EXPECT_FALSE(sj->fazhen3.get()->activeSelf());

    tapObject(sj->fazhen4);
    // Every label in the ring is checked, as each tower choice in it carries the same raised
    // price.
    for (auto* t : sj->youquan4.get()->getComponentsInChildren<engine::Text>(true)) EXPECT_EQ(t->text(), "80");
    tapPath("fazhen4/youquan4/ta2_jian");
    EXPECT_EQ(sd->zhaoGold, 60);
    stepSeconds(1.6);
    ASSERT_NE(sd->ta2.get(), nullptr);
    EXPECT_FALSE(sd->ta2.get()->getComponent<fu_crystle>()->isMagic);
}

TEST_F(Base, EachHitCostsOneLifeAndTheLastStartsTheDefeat) {
    makeCrystal(Mod::basic);
    EnemyAttackEventArgs hit;
    hit.skill_damage = 999;
    for (int i = 0; i < 4; ++i) sj->beDamaged(nullptr, hit);
    EXPECT_EQ(sj->sj_life_now, 1);
    EXPECT_EQ(static_cast<int>(sj->hpList.size()), 1);
    sj->beDamaged(nullptr, hit);
    EXPECT_EQ(sj->sj_life_now, 0);
    sj->beDamaged(nullptr, hit);
    EXPECT_EQ(sj->sj_life_now, 0) << "hits at 0 lives are ignored";
    EXPECT_FALSE(sj->cry_mod_lv1.get()->activeSelf());
    stepSeconds(0.5);
    EXPECT_FALSE(sj->isdead);
    stepSeconds(0.15);
    EXPECT_TRUE(sj->isdead);
}

// Covers the gap between the last life and isdead. The ring is opened beforehand and 500 coins
// would pay for an upgrade, so only the lost lives can be the reason that the press does nothing.
// An upgrade accepted here would bring lives back to a beaten crystal.
TEST_F(Base, AfterTheLastLifeTheRingTakesNoTap) {
    makeCrystal(Mod::basic, 1, 3, 500);
    tapWorld(crystalPos());
    ASSERT_TRUE(sj->cry_quan.get()->activeSelf());
    EnemyAttackEventArgs hit;
    for (int i = 0; i < 5; ++i) sj->beDamaged(nullptr, hit);
    ASSERT_EQ(sj->sj_life_now, 0);
    stepSeconds(0.2);  // still within the 0.6 s before the dead state
    ASSERT_FALSE(sj->isdead);
    tapObject(sj->cry_up);
    tapWorld(crystalPos());
    EXPECT_EQ(sd->zhaoGold, 500);
    EXPECT_EQ(sj->sj_life_now, 0);
    EXPECT_EQ(sj->cry_lv, 1);
    sj->beDamaged(nullptr, hit);
    EXPECT_EQ(sj->sj_life_now, 0);
}

TEST_F(Base, FirstBattleTutorialKeepsOneLife) {
    sd->mysaveData.ifTchNe1 = true;
    // Must be set before makeCrystal, which otherwise clears ifTchNe1 and turns this into a normal
    // battle. Eight hits are more than the five lives, so the count would reach 0 without the
    // protection.
    tutorial_ = true;
    makeCrystal(Mod::basic);
    EnemyAttackEventArgs hit;
    for (int i = 0; i < 8; ++i) sj->beDamaged(nullptr, hit);
    EXPECT_EQ(sj->sj_life_now, 1);
    EXPECT_TRUE(sj->isgod);
    stepSeconds(1);
    EXPECT_FALSE(sj->isdead);
}

// Three charges take three hits without losing a life, and both visuals go with the last charge.
// The fourth hit then costs a life, 5 to 4. The refill brings back all three charges together with
// the visual.
TEST_F(Base, ShieldAbsorbsThreeHitsThenHidesItsVisuals) {
    makeCrystal(Mod::basic);
    sj->doBySanone(205);
    EXPECT_TRUE(sj->dunShuj.get()->activeSelf());
    EnemyAttackEventArgs hit;
    for (int i = 0; i < 3; ++i) sj->beDamaged(nullptr, hit);
    EXPECT_EQ(sj->sj_life_now, 5);
    EXPECT_FALSE(sj->dunShuj.get()->activeSelf());
    EXPECT_FALSE(sj->zhaoShuj.get()->activeSelf());
    sj->beDamaged(nullptr, hit);
    EXPECT_EQ(sj->sj_life_now, 4);
    stepSeconds(15.1);
    EXPECT_EQ(sj->soDunNum, 3) << "refilled after 15 s";
    EXPECT_TRUE(sj->dunShuj.get()->activeSelf());
}

// The two perks work side by side: the shield keeps all 5 lives, yet the hit is still answered by
// one shot. whoShot has to name the attacker, since the shot takes its target from there.
TEST_F(Base, KillShotAnswersEveryHitEvenWhenShielded) {
    makeCrystal(Mod::basic);
    engine::GameObject* shooter = addGuai(crystalPos() + engine::Vec3(6, 0, 0));
    sj->doBySanone(305);
    sj->doBySanone(205);
    EnemyAttackEventArgs hit;
    hit.whoShot = shooter;
    sj->beDamaged(nullptr, hit);
    EXPECT_EQ(sj->sj_life_now, 5);
    auto shots = engine().findObjectsOfType<soKillDan>();
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(shots[0]->targetObj.get(), shooter);
    EXPECT_EQ(shots[0]->args->skill_ID, 11);
}

// Waiting 0.7 s passes the 0.6 s delay, so the revive starts from the real dead state. A hit
// straight afterwards costs nothing; one after 4.05 s costs a life again.
TEST_F(Base, ReviveRestoresLivesAndShieldsForFourSeconds) {
    makeCrystal(Mod::basic);
    EnemyAttackEventArgs hit;
    for (int i = 0; i < 5; ++i) sj->beDamaged(nullptr, hit);
    stepSeconds(0.7);
    ASSERT_TRUE(sj->isdead);
    sj->ReBorn();
    EXPECT_FALSE(sj->isdead);
    EXPECT_EQ(sj->sj_life_now, 5);
    EXPECT_EQ(static_cast<int>(sj->hpList.size()), 5);
    EXPECT_TRUE(sj->cry_mod_lv1.get()->activeSelf());
    sj->beDamaged(nullptr, hit);
    EXPECT_EQ(sj->sj_life_now, 5);
    stepSeconds(4.05);
    sj->beDamaged(nullptr, hit);
    EXPECT_EQ(sj->sj_life_now, 4);
}

// The revive comes at 0.3 s, while the defeat is still pending. The check at 0.8 s lies past the
// 0.6 s mark, so it fails if the revive leaves the old countdown running.
TEST_F(Base, ReviveRightAfterTheLastHitStaysAlive) {
    makeCrystal(Mod::basic);
    EnemyAttackEventArgs hit;
    for (int i = 0; i < 5; ++i) sj->beDamaged(nullptr, hit);
    stepSeconds(0.3);
    sj->ReBorn();
    stepSeconds(0.5);
    EXPECT_FALSE(sj->isdead);
    EXPECT_EQ(sj->sj_life_now, 5);
}

// A buff of id 3 leaves no entry. Id 5 applied twice keeps a single entry and a single effect
// object, the newer replacing the older.
TEST_F(Base, BuffMarkOfIdFiveIsReplacedAndExpires) {
    makeCrystal(Mod::basic);
    BuffBean other;
    other.id = 3;
    sj->handBuffs(other);
    EXPECT_TRUE(sj->lsBuff.empty());
    BuffBean bf;
    bf.id = 5;
    bf.goTime = 1;
    sj->handBuffs(bf);
    sj->handBuffs(bf);
    ASSERT_EQ(sj->lsBuff.size(), 1U);
    ASSERT_EQ(sj->lsEffs.size(), 1U);
    engine::GameObject* mark = sj->lsEffs[0].get();
    ASSERT_NE(mark, nullptr);
    // EffID ties the buff entry to its effect object by instance id; when goTime runs out, both
    // lists must be empty, not just the buff list.
    EXPECT_EQ(sj->lsBuff[0].EffID, mark->instanceId());
    stepSeconds(1.1);
    EXPECT_TRUE(sj->lsBuff.empty());
    EXPECT_TRUE(sj->lsEffs.empty());
}

}  // namespace
