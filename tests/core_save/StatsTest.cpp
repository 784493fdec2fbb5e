/*
 * Pins the numbers that SingtonData derives from the small tables the fixture supplies: hero,
 * equipment and card statistics at given levels. A test plants its input through the pointer from
 * sington(), as a saved level, equipment ids or a replacement table, then calls a getter or a
 * recalculation and compares the result with arithmetic written out by hand. The getters answer at
 * once, while heroMsg, equipMsg and the cardObj members are stored results that hold old values
 * until setHeroIns, hesuanHero, setCardIns or initDataStart runs. The expectations repeat the
 * fixture's row formulas, so a change to those rows has to be matched here.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ColumnsHero.h"
#include "core/ExcelData.h"
#include "core/SingtonData.h"
#include "tests/core_save/SaveFixture.h"

namespace {

using H = GameData::HeroType;

// Fixture hero rows (SaveFixture.h): band b has atk 100 (b + 1) and levelup_atk 10 + b.
int fixtureAtk(int b) { return 100 * (b + 1); }
// Growth is multiplied by the levels past the start of a 30-level band: level 45 is 15 into band
// 1, so attack is 200 + 15 x 11 = 365.
int fixtureAtkStep(int b) { return 10 + b; }

// With a growth column, getHeroIns returns the band's base plus growth; without one it returns the
// plain base of the following band, so at level 45 the two calls give 365 and 300.
TEST_F(SaveTest, HeroValueAtLevels) {
    SingtonData* s = sington();
    struct Case {
        int level;
        int expected;
    };
    // Level 1 returns the base alone, yet level 2 already counts two steps: 100 + 2 x 10 = 120.
    // The cases sit on both sides of the band edges, where the row changes and the step count
    // restarts. With these rows attack goes from 390 at level 29 to 200 at level 30, so growth
    // across an edge must not be assumed.
    const Case cases[] = {
        {1, fixtureAtk(0)},
        {2, fixtureAtk(0) + 2 * fixtureAtkStep(0)},
        {29, fixtureAtk(0) + 29 * fixtureAtkStep(0)},
        {30, fixtureAtk(1)},
        {31, fixtureAtk(1) + fixtureAtkStep(1)},
        {45, fixtureAtk(1) + 15 * fixtureAtkStep(1)},
        {60, fixtureAtk(2)},
        {180, fixtureAtk(6)},
        {199, fixtureAtk(6) + 19 * fixtureAtkStep(6)},
        // The top level goes on growing from the level-180 row.
        {200, fixtureAtk(6) + 20 * fixtureAtkStep(6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(s->getHeroIns(c.level, H::Qishi, "atk", "levelup_atk"), c.expected);
    }
    // Guards against a cap at the top: 700 + 19 x 16 = 1004 at level 199 and 1020 at level 200.
    EXPECT_GT(s->getHeroIns(200, H::Qishi, "atk", "levelup_atk"), s->getHeroIns(199, H::Qishi, "atk", "levelup_atk"));
    // The next band's row.
    EXPECT_EQ(s->getHeroIns(45, H::Qishi, "atk"), fixtureAtk(2));
    // Mage rows start at 41; a kind without rows reads row 1 at any level.
    EXPECT_EQ(s->getData(45, H::Fashi, GameData::zd_name), "hero41");
    EXPECT_EQ(s->getData(45, H::Xiaolong, GameData::zd_name), "hero1");
    // Only the row is pinned to 1 for such a kind. The levels into the band still count, giving
    // 100 + 15 x 10 = 250, and the lookup of the next band stays on row 1 as well.
    EXPECT_EQ(s->getHeroIns(45, H::Xiaolong, "atk", "levelup_atk"), fixtureAtk(0) + 15 * fixtureAtkStep(0));
    EXPECT_EQ(s->getHeroIns(45, H::Xiaolong, "atk"), fixtureAtk(0));
}

TEST_F(SaveTest, KnightAtLevel45FromATableGivenAsText) {
    SingtonData* s = sington();
    // Replacing heroConfigDic swaps the table for this test's instance, so the expected values
    // depend on no fixture row. Level 45 reads row 2, 300 + 15 x 12 = 480, and level 60 starts row
    // 3 with no steps, 700.
    s->heroConfigDic = ExcelData::parse("heroData",
                                        "ID,atk,levelup_atk\nid,a,b\n0,0,0\n"
                                        "1,100,10\n2,300,12\n3,700,20\n");
    EXPECT_EQ(s->getHeroIns(45, H::Qishi, GameData::zd_wg, GameData::zd_wg_add), 480);
    EXPECT_EQ(s->getHeroIns(60, H::Qishi, GameData::zd_wg, GameData::zd_wg_add), 700);
}

TEST_F(SaveTest, LevelStatisticsOfAKnightAndAMage) {
    SingtonData* s = sington();
    HeroData& k = *s->dataObj(H::Qishi);
    // Both flags start as true so that the check below fails if the recalculation merely leaves
    // them alone.
    k.heroMsg.ifLkUp = k.heroMsg.ifStUp = true;
    // The level comes from the argument. The saved level is not changed by this call, as the
    // getHeroLv check at the end shows.
    s->setHeroIns(45, H::Qishi);
    EXPECT_TRUE(k.heroMsg.ifWugong);
    EXPECT_FALSE(k.heroMsg.ifLkUp || k.heroMsg.ifStUp);
    EXPECT_EQ(k.heroMsg.gong, 200 + 15 * 11);
    EXPECT_EQ(k.heroMsg.gong_add, 11);
    EXPECT_EQ(k.heroMsg.stUp_gong, 6 * 2);
    EXPECT_EQ(k.heroMsg.hp, 2000 + 15 * 21);
    EXPECT_EQ(k.heroMsg.moFang, 40 + 15 * 3);
    EXPECT_EQ(k.heroMsg.wuFang, 60 + 15 * 4);
    // baseIns gets the same level values as heroMsg. They match here because no equipment has been
    // added on top.
    EXPECT_EQ(k.baseIns.gong, k.heroMsg.gong);
    EXPECT_EQ(k.baseIns.hp, k.heroMsg.hp);
    EXPECT_EQ(k.heroMsg.hp_add, 21);
    EXPECT_EQ(k.heroMsg.wf_add, 4);
    EXPECT_EQ(k.heroMsg.mf_add, 3);
    EXPECT_EQ(k.heroMsg.stUp_hp, 14);
    EXPECT_EQ(k.heroMsg.stUp_wf, 8);
    EXPECT_EQ(k.heroMsg.stUp_mf, 6);
    EXPECT_EQ(k.heroMsg.upGold, 450);
    EXPECT_EQ(k.heroMsg.upCard, 70);
    EXPECT_EQ(k.heroMsg.getCard, 0);
    // First-band values from the default line, and the knight's own attack interval.
    EXPECT_EQ(k.heroMsg.baoji, 5);
    EXPECT_EQ(k.heroMsg.shanbi, 3);
    EXPECT_EQ(k.heroMsg.speed, 2);
    EXPECT_EQ(k.heroMsg.foucusMax, 1);
    EXPECT_EQ(k.heroMsg.atkspeed, "0.9");
    EXPECT_FALSE(k.heroMsg.ifGoAir);

    // The mage's attack comes from different columns than the knight's: base 50 and growth 5, so
    // level 2 gives 60. ifWugong is what tells the two kinds of attacker apart.
    s->setHeroIns(2, H::Fashi);
    const HeroData& m = *s->dataObj(H::Fashi);
    EXPECT_FALSE(m.heroMsg.ifWugong);
    EXPECT_EQ(m.heroMsg.gong, 50 + 2 * 5);
    EXPECT_EQ(m.heroMsg.gong_add, 5);
    EXPECT_EQ(m.heroMsg.stUp_gong, 5);
    EXPECT_EQ(m.heroMsg.atkspeed, "1.2");

    // Covers the opposite outcome to the knight for both ifGoAir and getCard.
    s->setHeroIns(1, H::Tianlong);
    EXPECT_TRUE(s->heroData(H::Tianlong).heroMsg.ifGoAir);
    EXPECT_EQ(s->heroData(H::Tianlong).heroMsg.getCard, 100);
    // A kind without statistics of its own shares the knight's.
    EXPECT_EQ(s->dataObj(H::Bing_gong), &s->heroData(H::Qishi));
    // The sharing extends to the saved record, so Bing_gong reports the knight's saved level 1
    // even though the knight's statistics were computed for 45 above. Writing through either
    // pointer changes the knight.
    EXPECT_EQ(s->s_dataObj(H::Bing_gong), &s->mysaveData.hero(H::Qishi));
    EXPECT_EQ(s->getHeroLv(H::Bing_gong), 1);
}

// A star is earned per full 30 levels: 59 / 30 gives 1 and 60 / 30 gives 2. Level 200 still gives
// 6. The saved level is read directly, so no recalculation is needed between writing it and
// asking.
TEST_F(SaveTest, StarsFromTheLevel) {
    SingtonData* s = sington();
    const std::pair<int, int> cases[] = {{1, 0},   {29, 0},  {30, 1},  {59, 1},  {60, 2},  {119, 3},
                                         {120, 4}, {149, 4}, {150, 5}, {179, 5}, {180, 6}, {200, 6}};
    for (auto [level, stars] : cases) {
        s->mysaveData.hero(H::Dilong).hero_lv = level;
        EXPECT_EQ(s->getHeroStar(H::Dilong), stars) << level;
    }
}

// One set of worn item ids, where 0 is an empty slot, and whether the three together should count
// as a suit.
struct SuitCase {
    const char* name;
    int weapon, armour, accessory;
    bool suit;
};

// hesuanHero works from the saved level and the three worn ids, fills equipMsg, and then adds the
// bonuses to the level's base values in heroMsg. Level 90 opens band 3, hence attack 100 x 4 with
// no growth steps.
TEST_F(SaveTest, EquipmentAndSuitBonuses) {
    SingtonData* s = sington();
    SavedHeroMsg& r = s->mysaveData.hero(H::Qishi);
    r.hero_lv = 90;  // base attack 400, base life 4000
    const SuitCase cases[] = {
        {"full yue suit", 23, 46, 63, true},
        {"one piece of another suit", 33, 46, 63, false},
        {"empty accessory slot", 23, 46, 0, false},
        {"armour of no suit", 23, 40, 63, false},
    };
    // The cases share one hero, so each recalculation must start from the base again. If it added
    // to the previous totals, the second case would already fail.
    for (const SuitCase& c : cases) {
        SCOPED_TRACE(c.name);
        r.jian_id = c.weapon;
        r.kai_id = c.armour;
        r.jie_id = c.accessory;
        s->hesuanHero(H::Qishi);
        const HeroData& d = s->heroData(H::Qishi);
        const int weaponAtk = c.weapon == 23 ? 100 : 90;
        const int accessoryHp = c.accessory == 63 ? 500 : 0;
        EXPECT_EQ(d.equipMsg.ifSuit, c.suit);
        EXPECT_EQ(d.equipMsg.gong, weaponAtk);
        EXPECT_EQ(d.equipMsg.wufang, 40);
        EXPECT_EQ(d.equipMsg.mofang, 25);
        EXPECT_EQ(d.equipMsg.hp, accessoryHp);
        // The suit share is taken from base plus item bonus, not from the base alone, and the cast
        // drops the fraction. For the full suit attack is 400 + 100 + 75 = 575 and life is 4000 +
        // 500 + 1035 = 5535. The float multiplication is spelled out so that the expectation
        // rounds as a float product does.
        const int stGong = c.suit ? static_cast<int>(static_cast<float>(400 + weaponAtk) * 0.15f) : 0;
        const int stHp = c.suit ? static_cast<int>(static_cast<float>(4000 + accessoryHp) * 0.23f) : 0;
        EXPECT_EQ(d.equipMsg.stGong, stGong);
        EXPECT_EQ(d.equipMsg.stHp, stHp);
        EXPECT_EQ(d.heroMsg.gong, 400 + weaponAtk + stGong);
        EXPECT_EQ(d.heroMsg.hp, 4000 + accessoryHp + stHp);
        // The armour's "effect1" (40) raises magic defence, "effect2" (25) physical defence.
        EXPECT_EQ(d.heroMsg.moFang, 80 + 40);
        EXPECT_EQ(d.heroMsg.wuFang, 120 + 25);
    }
    // Base attack 400 and weapon attack 100 in a full yue suit.
    r.jian_id = 23;
    r.kai_id = 46;
    r.jie_id = 63;
    s->hesuanHero(H::Qishi);
    EXPECT_EQ(s->heroData(H::Qishi).equipMsg.stGong, 75);
    // Taking everything off clears the shares.
    r.jian_id = r.kai_id = r.jie_id = 0;
    s->hesuanHero(H::Qishi);
    EXPECT_EQ(s->heroData(H::Qishi).heroMsg.gong, 400);
    EXPECT_EQ(s->heroData(H::Qishi).equipMsg.hp, 0);
    EXPECT_FALSE(s->heroData(H::Qishi).equipMsg.ifSuit);
}

TEST_F(SaveTest, SuitFactors) {
    SingtonData* s = sington();
    SavedHeroMsg& r = s->mysaveData.hero(H::Qishi);
    r.hero_lv = 1;  // base attack 100, life 1000
    // setEqSuit below uses the hero's base values, so they have to be computed for level 1 first.
    s->hesuanHero(H::Qishi);
    HeroData& d = s->heroData(H::Qishi);
    const struct {
        int weapon, armour, accessory;
        float atk, life;
    } suits[] = {{33, 51, 68, 0.2f, 0.33f}, {23, 46, 63, 0.15f, 0.23f}, {15, 42, 59, 0.1f, 0.15f}, {9, 39, 56, 0.05f, 0.09f}};
    for (const auto& c : suits) {
        // Planted bonuses keep the item table out of the result, leaving the factor as the only
        // thing that varies. The odd 777 makes the life product fractional: 1777 x 0.09 = 159.93
        // must become 159, which shows truncation, not rounding.
        d.equipMsg.gong = 300;
        d.equipMsg.hp = 777;
        s->setEqSuit(c.weapon, c.armour, c.accessory, H::Qishi);
        EXPECT_TRUE(d.equipMsg.ifSuit);
        EXPECT_EQ(d.equipMsg.stGong, static_cast<int>(400.0f * c.atk));
        EXPECT_EQ(d.equipMsg.stHp, static_cast<int>(1777.0f * c.life));
    }
}

// Cards count growth differently from heroes: in the first band steps run from level 1, so level 2
// adds one step and level 29 adds 28. The last band starts at 150 and is never left, so level 180
// is 5300 + 30 x 15 = 5750.
TEST_F(SaveTest, CardValueAtLevels) {
    SingtonData* s = sington();
    // Card 3, band b: hp 300 + 1000 b growing by 10 + b.
    const std::pair<int, int> cases[] = {{1, 300},    {2, 310},    {29, 300 + 28 * 10}, {30, 1300},
                                         {35, 1355},  {45, 1300 + 15 * 11},         {150, 5300},
                                         {180, 5300 + 30 * 15}, {199, 5300 + 49 * 15}, {200, 5300 + 50 * 15}};
    for (auto [lv, hp] : cases) EXPECT_EQ(s->getCardData(3, lv, 7), std::to_string(hp)) << lv;
    // Columns 8, 9 and 10 follow the same rule with their own base and growth, for example 130 +
    // 15 x 3 = 175.
    EXPECT_EQ(s->getCardData(3, 45, 8), std::to_string(130 + 15 * 3));
    EXPECT_EQ(s->getCardData(3, 45, 9), std::to_string(4 + 15 * 1));
    EXPECT_EQ(s->getCardData(3, 45, 10), std::to_string(7 + 15 * 3));
    EXPECT_EQ(s->getCardData(3, 45, 18), "6");
    EXPECT_EQ(s->getCardData(3, 160, 13), "15");
    EXPECT_EQ(s->getCardData(3, 10, 2), "card300");
    EXPECT_EQ(s->getCardData(3, 45, 2), "card300");
    // Number 0 selects no column and yields empty text, not an error.
    EXPECT_EQ(s->getCardData(3, 45, 0), "");
    EXPECT_EQ(s->getCardData(12, 100, 7), "1200");  // spells: row id x 100 at any level
    EXPECT_EQ(s->getCardData(12, 100, 2), "card1200");
}

TEST_F(SaveTest, CardStatistics) {
    SingtonData* s = sington();
    s->mysaveData.scardMsg3.lv = 35;
    s->setCardIns(3, 1);  // the saved level counts
    const CardDatObj& c = s->cardObj_3;
    EXPECT_EQ(c.Id, 3);
    EXPECT_EQ(c.lv, 1);
    EXPECT_EQ(c.ct, GameData::CardType::bing);
    EXPECT_EQ(c.name, "card300");
    EXPECT_EQ(c.info, "info3");
    EXPECT_EQ(c.type, "unit");
    EXPECT_FALSE(c.isMagic);
    // Saved level 35 is five steps into band 1: 1300 + 5 x 11 = 1355.
    EXPECT_EQ(c.hp, 1355);
    EXPECT_EQ(c.atk, 130 + 5 * 3);
    EXPECT_EQ(c.wf, 4 + 5);
    EXPECT_EQ(c.mf, 7 + 5 * 3);
    EXPECT_EQ(c.upCost, 6);
    EXPECT_EQ(c.atkSped, "1.5");
    EXPECT_EQ(c.speed, 3);
    EXPECT_EQ(c.cost, 33);
    EXPECT_EQ(c.cd, 8);
    EXPECT_EQ(c.focusNum, 0);
    EXPECT_EQ(c.target, "ground");

    s->setCardIns(4, 0);
    EXPECT_TRUE(s->cardObj_4.isMagic);
    EXPECT_EQ(s->cardObj_4.lv, 1);
    EXPECT_EQ(s->cardObj_4.hp, 400);  // saved level 0 is computed at 1
    s->setCardIns(8, 1);
    EXPECT_EQ(s->cardObj_8.ct, GameData::CardType::tower);

    // The planted 77 differs from the 1200 the table holds for this spell, so an overwrite would
    // show.
    s->cardObj_12.hp = 77;
    s->setCardIns(12, 1);
    EXPECT_EQ(s->cardObj_12.ct, GameData::CardType::fashu);
    EXPECT_EQ(s->cardObj_12.hp, 77);  // spells keep their previous life
    EXPECT_EQ(s->cardObj_12.name, "card1200");

    // Ids outside 1 to 19 fall back to card 1 in both accessors, so a write through a wrong id
    // lands on card 1.
    EXPECT_EQ(s->card_Obj(0), &s->cardObj_1);
    EXPECT_EQ(s->card_Obj(20), &s->cardObj_1);
    EXPECT_EQ(s->sCardObj(19), &s->mysaveData.scardMsg19);
    EXPECT_EQ(s->sCardObj(-3), &s->mysaveData.scardMsg1);
    // Only Id is filled in, which shows that set() derives the card type from it.
    CardDatObj probe;
    probe.Id = 10;
    probe.set();
    EXPECT_EQ(probe.ct, GameData::CardType::tower);
}

TEST_F(SaveTest, AllStatisticsAtOnce) {
    SingtonData* s = sington();
    s->mysaveData.hero(H::Molong).hero_lv = 30;
    s->mysaveData.hero(H::Cike).hero_lv = 60;
    // Clears the pending mark, so that the check after initDataStart can only be satisfied by
    // initDataStart itself.
    s->flushSave();
    s->initDataStart();
    EXPECT_TRUE(s->savePending());
    EXPECT_EQ(s->cardObj_19.name, "card1900");
    EXPECT_EQ(s->heroData(H::Cike).heroMsg.gong, 150);  // magic attacker, band 2
    EXPECT_EQ(s->heroData(H::Molong).heroMsg.gong, 0);    // not recomputed here
}

}  // namespace
