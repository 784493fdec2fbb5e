/*
 * Pins down data that other code relies on by exact value: enumerator numbers, tag spelling, text
 * padding, resource paths and the record filled by GD::Create. The larger groups are tables walked
 * with EXPECT checks, so a single run reports each mismatch instead of stopping at the first. The
 * text checks count blanks with two small helpers instead of repeating whole strings. The
 * constants are just read; the one global the tests write to is GD::qishHBM, reset right before
 * Create is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ColumnsRound.h"
#include "core/ColumnsShop.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/HeroBasicMsg.h"
#include "core/HeroTags.h"
#include "core/PicsHeroIcons.h"
#include "core/PicsLevelMap.h"
#include "core/PicsSkills.h"
#include "core/TextsNames.h"
#include "core/TextsTutorial.h"
#include "core/UiPaths.h"
#include "core/UnitStates.h"

namespace {

namespace GD = GameData;

// Both numbers are plain ints so that enumerators of unrelated enums fit in one table. The name is
// carried along because a failed int comparison alone would not say which enumerator moved.
struct EnumCase {
    const char* name;
    int actual;
    int expected;
};

template <class E>
constexpr int v(E e) {
    return static_cast<int>(e);
}

// The listed enumerators are samples, not whole enums. They catch an insertion or removal that
// shifts later values: QishiState, for example, is checked at 0, 11, 22, 31 and 39. Numbers
// identify a value only within its own enum, since GuaiState::Null and GuaiType::FengJuRen_dun are
// both 31.
TEST(GameDataEnums, KeepTheirNumbersWithGaps) {
    const EnumCase cases[] = {
        {"QishiState::SeletGo", v(GD::QishiState::SeletGo), 0},
        {"QishiState::Idle", v(GD::QishiState::Idle), 11},
        {"QishiState::Death", v(GD::QishiState::Death), 22},
        {"QishiState::WT_JJLock", v(GD::QishiState::WT_JJLock), 31},
        {"QishiState::WT_Death", v(GD::QishiState::WT_Death), 39},
        {"GuaiState::BeCtrled", v(GD::GuaiState::BeCtrled), 30},
        {"GuaiState::Null", v(GD::GuaiState::Null), 31},
        {"GuaiType::FengJuRen_dun", v(GD::GuaiType::FengJuRen_dun), 31},
        {"GuaiType::RedChao", v(GD::GuaiType::RedChao), 35},
        {"GuaiType::BossZuandi", v(GD::GuaiType::BossZuandi), 46},
        {"HeroType::Xiaolong", v(GD::HeroType::Xiaolong), 4},
        {"HeroType::Zhongjian", v(GD::HeroType::Zhongjian), 11},
        {"HeroType::Bing_jian", v(GD::HeroType::Bing_jian), 15},
        {"HeroType::Card_tower", v(GD::HeroType::Card_tower), 22},
        {"BingType::Bing_mofa", v(GD::BingType::Bing_mofa), 6},
        {"RoundMod::fangxian", v(GD::RoundMod::fangxian), 1},
        {"RoundMod::singHero", v(GD::RoundMod::singHero), 5},
        {"EasyLv::diyu", v(GD::EasyLv::diyu), 2},
        {"scType::st_230", v(GD::scType::st_230), 6},
        {"CardType::fashu", v(GD::CardType::fashu), 1},
        {"SuitType::noSuit", v(GD::SuitType::noSuit), 4},
        {"TowerType::noting", v(GD::TowerType::noting), 4},
        {"CtrlType::Null", v(GD::CtrlType::Null), 6},
        {"InsAboat::atkSped", v(GD::InsAboat::atkSped), 8},
        {"InsAboat::Null", v(GD::InsAboat::Null), 9},
        {"BuffOther::zuzhou", v(GD::BuffOther::zuzhou), 7},
        {"BigBuffTp::other", v(GD::BigBuffTp::other), 3},
        {"JifeiType::slmFei", v(GD::JifeiType::slmFei), 6},
        {"BigGuaiType::Boss", v(GD::BigGuaiType::Boss), 8},
        {"EasyGT::randMove", v(GD::EasyGT::randMove), 4},
        {"NpcTp::Boss", v(GD::NpcTp::Boss), 6},
        {"Btn_now_show::shengwu", v(GD::Btn_now_show::shengwu), 2},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// Tags are compared byte for byte, so letter case counts: "DiLong" has a capital L and "shuijing"
// has no capital at all. Changing one here means changing whatever sets or looks up the same tag.
TEST(GameDataTags, KeepTheirExactCase) {
    const std::pair<const std::string*, const char*> cases[] = {
        {&GD::heroTagDilong, "DiLong"},   {&GD::heroTagTiejuren, "TieJuren"},
        {&GD::tagShuij, "shuijing"},      {&GD::tagGromo, "GroMo"},
        {&GD::tagFushui, "Fushui"},       {&GD::tagSpwan, "SpawnManager"},
        {&GD::tagUi, "UI"},               {&GD::heroTagBing, "Bing"},
        {&GD::tagMainCamera, "MainCamera"},
    };
    for (const auto& [tag, text] : cases) EXPECT_EQ(*tag, text);
}

// The index of the first non-blank character equals the number of blanks before it. Just the ASCII
// space counts, and a string without a non-blank character yields npos, not its length.
std::size_t leadingBlanks(const std::string& s) {
    return s.find_first_not_of(' ');
}

// For "ab  " the size is 4 and the last non-blank index is 1, so the result is 4 - 1 - 1 = 2. An
// all-blank string gives its full size, because subtracting npos wraps around to adding one.
std::size_t trailingBlanks(const std::string& s) {
    return s.size() - 1 - s.find_last_not_of(' ');
}

// The padding belongs to the text: techNe15 must keep one blank in front and twelve behind.
// Trimming the literals while editing would fail here.
TEST(GameDataTexts, TutorialTextsKeepTheirBlanks) {
    EXPECT_EQ(leadingBlanks(GD::techNe15), 1u);
    EXPECT_EQ(trailingBlanks(GD::techNe15), 12u);
    EXPECT_EQ(trailingBlanks(GD::techNe8), 1u);
    EXPECT_EQ(trailingBlanks(GD::techNe17), 1u);
    EXPECT_EQ(leadingBlanks(GD::techNe14), 1u);
    EXPECT_EQ(leadingBlanks(GD::techNe1), 0u);
    EXPECT_EQ(GD::techNe1, "快 醒 醒 ~");
}

TEST(GameDataTexts, PathsAndNamesAreExact) {
    // The blank before the underscore is part of the path and must survive edits.
    EXPECT_EQ(GD::cry_red_off, "选关界面/肉鸽模式底座水晶 _已过关");
    EXPECT_EQ(GD::skNo, "图标/技能图标/不可用/");
    EXPECT_EQ(GD::uiPo_hero_ins_gLogo, "Canvas/hero/hero_right/heroIns/gong");
    EXPECT_EQ(GD::uiPos_sts_ml, "图标/圣物图标/11");
    EXPECT_EQ(GD::zd_rd_allWave, "waveTotle");
    EXPECT_EQ(GD::zd_eq_GoldNum, "coin_cost");
    // Index 2 is the third skill. CommonSet::getSkLogo counts slots from 1, so its slot 3 for
    // Qishi ends in this same name.
    EXPECT_EQ(GD::skName1[2], "跳斩");
    EXPECT_EQ(GD::suitXiuluo[0], "阿修罗套装");
    EXPECT_EQ(GD::suitXiuluo[3], "生命值+21%");
    EXPECT_EQ(GD::tzNames[4], "无尽深渊");
}

TEST(GameDataCreate, FillsTheKnightRecord) {
    // Clearing the record first ensures that the values checked below come from this Create call
    // and not from an earlier one.
    GD::qishHBM = {};
    GD::Create();
    EXPECT_EQ(GD::qishHBM.level, 1);
    EXPECT_EQ(GD::qishHBM.wuDamage, 2.0f);
    EXPECT_EQ(GD::qishHBM.needCard, 3);
    EXPECT_EQ(GD::qishHBM.buyOfZuan, 4);
    // hp is expected to still read zero after Create, so the value in the cleared record and the
    // value after the call agree.
    EXPECT_EQ(GD::qishHBM.hp, 0.0f);
}

}  // namespace
