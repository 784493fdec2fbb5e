// The shipped configuration tables: every file parses and every row and column
// that the game reads exists and is well formed.
#include <gtest/gtest.h>

#include <string>

#include "ContentCheck.h"
#include "ContentTables.h"

namespace {

// Puts each problem on an indented line of its own for the failure messages; no problems give an
// empty text.
std::string join(const ContentCheck::Problems& p) {
    std::string out;
    for (const std::string& s : p) out += "  " + s + "\n";
    return out;
}

// The tables are loaded on the first call and then shared by all tests in the process. The
// reference is const, so a test that wants to damage a table has to work on a copy.
const ContentTables& shipped() {
    static const ContentTables t = ContentTables::loadShipped();
    return t;
}

// Load errors are kept in the object instead of ending the run, so this test can list them all at
// once.
TEST(ShippedTables, LoadAndParse) {
    EXPECT_TRUE(shipped().loadProblems().empty()) << join(shipped().loadProblems());
}

// Pairs a check with its name, so that one test body serves all checks and each still passes or
// fails on its own.
struct CheckCase {
    // Becomes the end of the test's name, so it must be unique and free of spaces and punctuation,
    // as GoogleTest demands.
    const char* name;
    ContentCheck::Problems (*check)(const ContentTables&);
};

class ShippedTableCheck : public ::testing::TestWithParam<CheckCase> {};

// Gives readable names such as Content/ShippedTableCheck.FindsNoProblem/heroes in place of a
// running number.
std::string checkName(const ::testing::TestParamInfo<CheckCase>& p) { return p.param.name; }

TEST_P(ShippedTableCheck, FindsNoProblem) {
    const ContentCheck::Problems p = GetParam().check(shipped());
    EXPECT_TRUE(p.empty()) << p.size() << " problems:\n" << join(p);
}

// A new check in ContentCheck runs against the shipped tables under its own name only once it has
// a line here.
INSTANTIATE_TEST_SUITE_P(Content, ShippedTableCheck,
                         ::testing::Values(CheckCase{"format", &ContentCheck::format},
                                           CheckCase{"columns", &ContentCheck::columns},
                                           CheckCase{"heroes", &ContentCheck::heroes},
                                           CheckCase{"relics", &ContentCheck::relics},
                                           CheckCase{"skills", &ContentCheck::skills},
                                           CheckCase{"perks", &ContentCheck::perks},
                                           CheckCase{"monsters", &ContentCheck::monsters},
                                           CheckCase{"waves", &ContentCheck::waves},
                                           CheckCase{"levels", &ContentCheck::levels},
                                           CheckCase{"cards", &ContentCheck::cards},
                                           CheckCase{"equipment", &ContentCheck::equipment},
                                           CheckCase{"lobby", &ContentCheck::lobby}),
                         checkName);

// A damaged copy of the shipped tables must be reported, naming table and row.
struct Damage {
    // Ends the test's name, under the same rules as CheckCase::name.
    const char* label;
    const char* table;
    // The id in the row's first column, held as text.
    const char* row;
    const char* key;    // nullptr: the row is removed; otherwise this cell is replaced
    // Not read when key is null.
    const char* cell;
    // Compared as a part of one problem line, so it can stop after the table, row and column and
    // leave the rest of the wording free.
    const char* expect;  // a text the report must contain
};

class DamagedTables : public ::testing::TestWithParam<Damage> {};

std::string damageName(const ::testing::TestParamInfo<Damage>& p) { return p.param.label; }

// Damages one place, runs all checks together and looks for the expected text. This proves that
// the checks can fail, which the clean run over the shipped tables cannot show.
TEST_P(DamagedTables, AreReported) {
    const Damage& d = GetParam();
    // A copy, because shipped() is shared and a change there would reach the other tests.
    ContentTables t = shipped();
    const bool changed = d.key ? t.replaceCell(d.table, d.row, d.key, d.cell) : t.removeRow(d.table, d.row);
    // If the row is not in the table nothing was damaged; stopping here keeps that mistake in the
    // test data apart from a check that overlooked real damage.
    ASSERT_TRUE(changed) << d.table << " has no row " << d.row;
    const ContentCheck::Problems p = ContentCheck::all(t);
    bool found = false;
    // One matching line is enough. A single damage may break several rules, so other problems
    // beside it are allowed.
    for (const std::string& s : p) found = found || s.find(d.expect) != std::string::npos;
    EXPECT_TRUE(found) << "expected \"" << d.expect << "\" in:\n" << join(p);
}

// The report may name another place than the damaged one. ExtraWave changes waveTotle in row
// 100201 to 4, and the problem appears at row 100205. ShortAmountList shortens the amount list,
// but the monster column is named, and EasierAttack lowers atk_add, but hp_add is named. In
// ShortAmountList the C++ text "6\\2" is the cell 6\2, a list of two parts.
INSTANTIATE_TEST_SUITE_P(
    Content, DamagedTables,
    ::testing::Values(
        Damage{"MiddleWave", "roundCfg", "100305", nullptr, nullptr, "roundCfg row 100305: missing"},
        Damage{"LastWaveOfChapter2", "roundCfg", "203512", nullptr, nullptr, "roundCfg row 203512: missing"},
        Damage{"ChallengeWave", "roundCfg", "900402", nullptr, nullptr, "roundCfg row 900402: missing"},
        Damage{"ExtraWave", "roundCfg", "100201", "waveTotle", "4", "roundCfg row 100205 column waveTotle"},
        Damage{"ShortAmountList", "roundCfg", "100109", "amount", "6\\2", "roundCfg row 100109 column monster"},
        Damage{"UncreatableMonster", "roundCfg", "100203", "monster", "4", "monster number 4"},
        Damage{"WideGroup", "roundCfg", "100203", "amount", "12", "roundCfg row 100203 column amount"},
        Damage{"LevelRow", "roundData", "2017", nullptr, nullptr, "roundData row 2017: missing"},
        Damage{"EasierLevel", "roundData", "2034", "hp_add", "5.0", "roundData row 2034 column hp_add"},
        Damage{"EasierAttack", "roundData", "2035", "atk_add", "5.0", "roundData row 2035 column hp_add"},
        Damage{"NoFirstDrop", "roundData", "1003", "drop_type", "0", "roundData row 1003 column drop_type"},
        Damage{"HeroNextBand", "heroData", "18", nullptr, nullptr, "heroData row 18: missing"},
        Damage{"HeroNumber", "heroData", "3", "hp", "lots", "heroData row 3 column hp"},
        Damage{"MonsterRow", "guaiData", "46", nullptr, nullptr, "guaiData row 46: missing"},
        Damage{"SkillRow", "skillData", "1805", nullptr, nullptr, "skillData row 1805: missing"},
        Damage{"SkillName", "skillData", "1001", "name", "剑", "skillData row 1001 column name"},
        Damage{"RelicRow", "stsData", "61", nullptr, nullptr, "stsData row 61: missing"},
        Damage{"PerkRow", "sanOneData", "143", nullptr, nullptr, "sanOneData row 143: missing"},
        Damage{"PerkText", "sanOneData", "205", "show", "shield", "sanOneData row 205 column show"},
        Damage{"CardBand", "CardData", "604", nullptr, nullptr, "CardData row 604: missing"},
        Damage{"SpellRow", "CardData", "1300", nullptr, nullptr, "CardData row 1300: missing"},
        Damage{"EquipmentRow", "EquipsData", "40", nullptr, nullptr, "EquipsData row 40: missing"},
        Damage{"RecipeInput", "EquipsData", "12", "material1", "11", "EquipsData row 12 column material1"},
        Damage{"UpgradePrice", "upGold", "137", nullptr, nullptr, "upGold row 137: missing"},
        Damage{"CoinBand", "paoCfg", "29", nullptr, nullptr, "paoCfg row 29: missing"},
        Damage{"BigBubbles", "paoCfg", "2", "jin5", "3", "paoCfg row 2 column jin5"},
        Damage{"SignInDay", "qianData", "28", nullptr, nullptr, "qianData row 28: missing"},
        Damage{"SignInKind", "qianData", "9", "djID", "6", "qianData row 9 column djID"},
        Damage{"DailyGood", "shopDay", "9", nullptr, nullptr, "shopDay row 9: missing"}),
    damageName);

// Removes the last character of the table, which is its final line feed, and writes the text back
// into the copy.
TEST(DamagedText, TextWithoutFinalLineFeedIsReported) {
    ContentTables t = shipped();
    std::string text = t.text("upGold");
    text.pop_back();
    t.setText("upGold", text);
    // Only the format check runs, and it finds nothing in the shipped tables, so the first problem
    // must come from this change.
    const ContentCheck::Problems p = ContentCheck::format(t);
    ASSERT_FALSE(p.empty());
    EXPECT_NE(p.front().find("upGold"), std::string::npos);
}

// The comma separates cells, so one inside a cell splits it in two and pushes the later cells of
// the row one column on.
TEST(DamagedText, CellWithCommaIsReported) {
    ContentTables t = shipped();
    ASSERT_TRUE(t.replaceCell("sanOneData", "101", "show", "攻击,提升"));
    const ContentCheck::Problems p = ContentCheck::format(t);
    ASSERT_FALSE(p.empty());
    // The format check names a line of the file, not a row id, so the expected text differs from
    // that of the damage list.
    EXPECT_NE(p.front().find("sanOneData line"), std::string::npos) << join(p);
}

}  // namespace
