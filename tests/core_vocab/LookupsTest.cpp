/*
 * Checks the CommonSet functions that translate between numbers, kinds, tags, cards, monsters,
 * equipment and rewards. Several of these maps come in pairs, and the tests run a value through
 * both directions to show where the round trip holds and where it doesn't. Inputs just inside and
 * outside each band pin the limits and the fallback values. Only the object lookup needs a running
 * engine, so it uses the VocabEngineTest fixture while the others are plain tests.
 */
#include <gtest/gtest.h>

#include "VocabFixture.h"
#include "core/CommonSet.h"

namespace {

namespace GD = GameData;
using HT = GameData::HeroType;

TEST(CommonSetHeroes, IndexToKind) {
    // The position in this list is the index, which is not the enum's own number: index 8 gives
    // Zhongjian, whose HeroType value is 11.
    const HT order[] = {HT::Nobody, HT::Qishi, HT::Tianlong, HT::Dilong, HT::Fashi, HT::Jujishou,
                        HT::Tiejuren, HT::Yuangu, HT::Zhongjian, HT::Cike, HT::Guiwu};
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(CommonSet::getHt(i), order[i]) << i;
    // Indexes outside 0 to 10 fall back to Qishi, whereas index 0 gives Nobody. A bad index
    // therefore looks like a valid hero.
    EXPECT_EQ(CommonSet::getHt(11), HT::Qishi);
    EXPECT_EQ(CommonSet::getHt(-1), HT::Qishi);
}

TEST(CommonSetHeroes, PlayableKindsAndTags) {
    for (int k = 0; k <= 22; ++k) {
        const HT ht = static_cast<HT>(k);
        // Kind 4 (Xiaolong) is left out in the middle of the range, and so are 0 and everything
        // from 12 up.
        const bool playable = k == 1 || k == 2 || k == 3 || (k >= 5 && k <= 11);
        EXPECT_EQ(CommonSet::ifThisHero(ht), playable) << k;
        const std::string& tag = CommonSet::GetHeroTag(ht);
        // Molong isn't playable but still has a tag of its own. The round trip can hold only if
        // these eleven kinds all have different tags.
        if (playable || ht == HT::Molong) {
            EXPECT_EQ(CommonSet::GetHeroType(tag), ht) << k;  // tags map back
        } else {
            // The remaining kinds share one tag, so the kind can't be recovered from it;
            // GetHeroType("Bing") answers Nobody.
            EXPECT_EQ(tag, "Bing") << k;
        }
    }
    EXPECT_EQ(CommonSet::GetHeroTag(HT::Dilong), "DiLong");
    EXPECT_EQ(CommonSet::GetHeroType("Dilong"), HT::Nobody);  // case matters
    EXPECT_EQ(CommonSet::GetHeroType("Bing"), HT::Nobody);
    EXPECT_EQ(CommonSet::GetHeroType("Xiaolong"), HT::Nobody);
}

using CommonSetObjects = VocabEngineTest;

TEST_F(CommonSetObjects, HeroObjectsAreFoundByTag) {
    engine::GameObject* knight = eng().createObject("knight");
    knight->setTag("Qishi");
    engine::GameObject* sniper = eng().createObject("sniper");
    sniper->setTag("Jujishou");
    engine::GameObject* little = eng().createObject("little");
    little->setTag("Xiaolong");
    EXPECT_EQ(CommonSet::heroObj(HT::Qishi), knight);
    EXPECT_EQ(CommonSet::heroObj(HT::Jujishou), sniper);
    // This differs from GetHeroTag, which gives Molong a tag that maps back to Molong and not to
    // Qishi.
    EXPECT_EQ(CommonSet::heroObj(HT::Molong), knight);  // looked up under the knight's tag
    // An object tagged "Xiaolong" does exist, so the null shows that this kind isn't searched for
    // under that name.
    EXPECT_EQ(CommonSet::heroObj(HT::Xiaolong), nullptr);
    EXPECT_EQ(CommonSet::heroObj(HT::Nobody), nullptr);
    EXPECT_EQ(CommonSet::heroObj(HT::Bing_jian), nullptr);
    // Fashi is a playable kind, but no object here carries its tag. Callers must handle null for
    // valid heroes too.
    EXPECT_EQ(CommonSet::heroObj(HT::Fashi), nullptr);
}

TEST(CommonSetHeroes, PromotionCardsAndFixedTables) {
    // The number rises in bands of thirty levels: 1 to 30 need 50, 31 to 60 need 70, and so on up
    // to 200 from level 121. Both ends of the first four bands are listed to catch an off-by-one.
    const std::pair<int, int> jin[] = {{1, 50}, {30, 50}, {31, 70}, {60, 70}, {61, 100}, {90, 100},
                                       {91, 150}, {120, 150}, {121, 200}, {500, 200}};
    for (auto [lv, n] : jin) EXPECT_EQ(CommonSet::getJinNum(lv), n) << lv;
    EXPECT_EQ(CommonSet::getHerRank(HT::Guiwu), 10);
    EXPECT_EQ(CommonSet::getHerRank(HT::Nobody), 1);
    EXPECT_EQ(CommonSet::getHerCost(HT::Zhongjian), 100);
    EXPECT_EQ(CommonSet::getHerCost(HT::Fashi), 0);
    EXPECT_EQ(CommonSet::getHerCost(HT::Molong), 1);
    EXPECT_EQ(CommonSet::getUpskPric(7), 1);
}

TEST(CommonSetCards, SoldierCardsMapBothWays) {
    // A round trip alone would still pass if both maps swapped the same two cards, so the next
    // line also fixes one pair.
    for (int id = 1; id <= 6; ++id) EXPECT_EQ(CommonSet::getIdByKapai(CommonSet::getKpByID(id)), id);
    EXPECT_EQ(CommonSet::getIdByKapai(HT::Bing_juren), 6);
    // The two directions report "no such card" differently: -1 for a kind, Nobody for an id.
    EXPECT_EQ(CommonSet::getIdByKapai(HT::Qishi), -1);
    EXPECT_EQ(CommonSet::getKpByID(7), HT::Nobody);
    EXPECT_EQ(CommonSet::getKpByID(0), HT::Nobody);
}

TEST(CommonSetCards, CardTypesAndBuildCosts) {
    // Ids up to 6, even negative ones, count as bing, 7 to 10 as tower, and 11 onwards as fashu.
    EXPECT_EQ(CommonSet::cardType(6), GD::CardType::bing);
    EXPECT_EQ(CommonSet::cardType(7), GD::CardType::tower);
    EXPECT_EQ(CommonSet::cardType(10), GD::CardType::tower);
    EXPECT_EQ(CommonSet::cardType(11), GD::CardType::fashu);
    EXPECT_EQ(CommonSet::cardType(-2), GD::CardType::bing);
    // The cost depends on id and level, and the step differs by card: from level 1 to 2, id 11
    // goes from 200 to 250 and id 15 from 200 to 300. Ids 0 and 20 lie outside the table and cost
    // 1000 at the levels tried.
    const struct {
        int id, lv, gold;
    } costs[] = {
        {1, 1, 50},   {2, 1, 80},   {3, 1, 100},  {4, 10, 118}, {5, 1, 150},  {6, 2, 154},
        {7, 1, 300},  {10, 3, 308}, {11, 1, 200}, {11, 2, 250}, {12, 1, 200}, {14, 2, 205},
        {15, 1, 200}, {15, 2, 300}, {16, 1, 200}, {19, 4, 215}, {20, 5, 1000}, {0, 9, 1000},
    };
    for (const auto& c : costs) EXPECT_EQ(CommonSet::carBuidGold(c.id, c.lv), c.gold) << c.id << "/" << c.lv;
    EXPECT_EQ(CommonSet::fashuType(11), GD::FashuType::zhiliao);
    EXPECT_EQ(CommonSet::fashuType(13), GD::FashuType::noting);
    EXPECT_EQ(CommonSet::towerType(8), GD::TowerType::liannu);
    EXPECT_EQ(CommonSet::towerType(9), GD::TowerType::mofata);
    // Both getCardCD and getCardPrice accept a kind or a card id. The bare numbers are card ids,
    // which must not be mixed up with HeroType values: card 6 is Bing_juren, but HeroType number 6
    // is a playable hero.
    EXPECT_EQ(CommonSet::getCardCD(HT::Bing_yeman), 8);
    EXPECT_EQ(CommonSet::getCardCD(HT::Bing_juren), 9);
    EXPECT_EQ(CommonSet::getCardCD(4), 12);
    EXPECT_EQ(CommonSet::getCardCD(11), 10);
    EXPECT_EQ(CommonSet::getCardCD(12), 8);
    EXPECT_EQ(CommonSet::getCardPrice(HT::Bing_qiang), 80);
    EXPECT_EQ(CommonSet::getCardPrice(6), 80);
    EXPECT_EQ(CommonSet::getCardPrice(1), 50);
}

// The map from wave number to type and the map from type to table row are not exact inverses. Wave
// 51 gives SlameLv_sup, whose row is 8, while row 51 belongs to ZuandiGai. Rows can also be
// shared, as BossSlm has row 8 too.
TEST(CommonSetMonsters, WaveNumbersAndTableRowsAreSeparateMaps) {
    using G = GD::GuaiType;
    EXPECT_EQ(CommonSet::getGtByInt(1), G::SlameHg_xiao);
    EXPECT_EQ(CommonSet::getGtByInt(42), G::FengJuRen_dun);
    EXPECT_EQ(CommonSet::getGtByInt(51), G::SlameLv_sup);
    EXPECT_EQ(CommonSet::getGtByInt(11), G::SlameHg);  // unlisted
    EXPECT_EQ(CommonSet::getGtByInt(0), G::SlameHg);
    EXPECT_EQ(CommonSet::getIdByGT(G::SlameHg_sup), 47);
    EXPECT_EQ(CommonSet::getIdByGT(G::ZuandiGai), 51);
    EXPECT_EQ(CommonSet::getIdByGT(G::SlameLv_sup), 8);
    EXPECT_EQ(CommonSet::getIdByGT(G::BossSlm), 8);
    // Every wave number listed, except 51, leads back to itself through the monster table.
    for (int n = 1; n <= 50; ++n) {
        const G gt = CommonSet::getGtByInt(n);
        // SlameHg is the answer for unlisted numbers such as 11, so it serves here as the sign to
        // skip a number.
        if (gt != G::SlameHg) {
            EXPECT_EQ(CommonSet::getIdByGT(gt), n) << n;
        }
    }
}

TEST(CommonSetEquipment, TypesAndSuits) {
    // Each pair holds the first and last id of a type, so moving either limit by one fails.
    const std::pair<int, GD::EquipType> types[] = {{1, GD::EquipType::wuqi},    {34, GD::EquipType::wuqi},
                                                   {35, GD::EquipType::fangju}, {51, GD::EquipType::fangju},
                                                   {52, GD::EquipType::shipin}, {68, GD::EquipType::shipin}};
    for (auto [id, t] : types) EXPECT_EQ(CommonSet::equipType(id), t) << id;
    // Suits cut across equipment types: by the ranges above, 39 is fangju, 59 and 68 are shipin
    // and 24 is wuqi.
    EXPECT_EQ(CommonSet::getSuit(39), GD::SuitType::miyin);
    EXPECT_EQ(CommonSet::getSuit(59), GD::SuitType::dashu);
    EXPECT_EQ(CommonSet::getSuit(24), GD::SuitType::yue);
    EXPECT_EQ(CommonSet::getSuit(68), GD::SuitType::xiuluo);
    EXPECT_EQ(CommonSet::getSuit(11), GD::SuitType::noSuit);
}

TEST(CommonSetRewards, BubbleBands) {
    // The values fit steps of 2000 starting at 3000: 56999 gives (56999 - 3000) / 2000 + 1 = 27 in
    // whole numbers. Anything lower, including a negative amount, gives 1, and both amounts from
    // 57000 up give 29.
    const std::pair<int, int> bands[] = {{0, 1},     {2999, 1},   {3000, 1},  {4999, 1}, {5000, 2},
                                         {56999, 27}, {57000, 29}, {900000, 29}, {-5, 1}};
    for (auto [gold, id] : bands) EXPECT_EQ(CommonSet::paoID(gold), id) << gold;
    // The argument is the gold amount, not the id from paoID. Both lists hold five counts that add
    // up to 5; from 4999 one of them has moved a place forward.
    EXPECT_EQ(CommonSet::getPaoCfg(100), (std::vector<int>{0, 0, 0, 0, 5}));
    EXPECT_EQ(CommonSet::getPaoCfg(4999), (std::vector<int>{0, 0, 0, 1, 4}));
    // An amount of 5000 yields an empty list, so callers must check before indexing.
    EXPECT_TRUE(CommonSet::getPaoCfg(5000).empty());
}

}  // namespace
