/*
 * Checks CommonSet's text helpers: number parsing, three ways of splitting a string, and the table
 * writer. The parsers treat an empty cell as zero but throw on text that is not a number. The
 * splitters differ in what they do with empty pieces, and the tutorial texts rely on those pieces
 * being kept.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CommonSet.h"
#include "core/TextsTutorial.h"

namespace {

using Strings = std::vector<std::string>;

// One leading sign and surrounding whitespace are accepted, but a cell holding only a blank is an
// error, unlike an empty one. The last value is one above the largest 32-bit int, so it is out of
// range and not malformed.
TEST(CommonSetText, StrToIntParsesCellsAndRejectsGarbage) {
    EXPECT_EQ(CommonSet::strToInt(""), 0);
    EXPECT_EQ(CommonSet::strToInt("42"), 42);
    EXPECT_EQ(CommonSet::strToInt("-7"), -7);
    EXPECT_EQ(CommonSet::strToInt("+7"), 7);
    EXPECT_EQ(CommonSet::strToInt(" 15\r"), 15);
    EXPECT_EQ(CommonSet::strToInt("2147483647"), 2147483647);
    for (const char* bad : {"abc", "1.5", "12a", " ", "+-3", "--3"})
        EXPECT_THROW(CommonSet::strToInt(bad), std::invalid_argument) << '"' << bad << '"';
    EXPECT_THROW(CommonSet::strToInt("2147483648"), std::out_of_range);
}

TEST(CommonSetText, StrToFloParsesDecimals) {
    EXPECT_EQ(CommonSet::strToFlo(""), 0.0f);
    EXPECT_FLOAT_EQ(CommonSet::strToFlo("1.25"), 1.25f);
    EXPECT_FLOAT_EQ(CommonSet::strToFlo("-0.5"), -0.5f);
    EXPECT_FLOAT_EQ(CommonSet::strToFlo("3"), 3.0f);
    EXPECT_FLOAT_EQ(CommonSet::strToFlo(" 2e2 "), 200.0f);
    EXPECT_THROW(CommonSet::strToFlo("x1"), std::invalid_argument);
    EXPECT_THROW(CommonSet::strToFlo("1,5"), std::invalid_argument);
}

// In the raw strings each backslash is one separator, and n separators give n + 1 pieces. So a
// lone backslash gives two empty pieces, and an empty string gives one.
TEST(CommonSetText, SplitsKeepEmptyPieces) {
    EXPECT_EQ(CommonSet::GetStrArray(R"(12\5\\3)"), (Strings{"12", "5", "", "3"}));
    EXPECT_EQ(CommonSet::GetStrArray(""), (Strings{""}));
    EXPECT_EQ(CommonSet::GetStrArray(R"(\)"), (Strings{"", ""}));
    EXPECT_EQ(CommonSet::GetStrArrayBlank("a  b "), (Strings{"a", "", "b", ""}));
    EXPECT_EQ(CommonSet::GetStrArrayBlank(GameData::techNe1), (Strings{"快", "醒", "醒", "~"}));
}

TEST(CommonSetText, TutorialTextSplitsIntoTimedPieces) {
    const Strings pieces = CommonSet::GetStrArrayBlank(GameData::techNe15);
    ASSERT_GE(pieces.size(), 14u);
    EXPECT_EQ(pieces.front(), "");
    EXPECT_EQ(pieces[1], "战斗");
    // Twelve trailing blanks give twelve empty pieces after the last word.
    for (std::size_t i = pieces.size() - 12; i < pieces.size(); ++i) EXPECT_EQ(pieces[i], "") << i;
    EXPECT_EQ(pieces[pieces.size() - 13], "吧！");
}

// The flag lowers the case of the pieces: true turns A into a, false leaves it. An empty input
// gives no pieces at all here.
TEST(CommonSetText, SplitWithSeparatorDropsEmptyPieces) {
    EXPECT_EQ(CommonSet::GetStrArray("A::b::::C", "::", true), (Strings{"a", "b", "c"}));
    EXPECT_EQ(CommonSet::GetStrArray("A,B,", ",", false), (Strings{"A", "B"}));
    EXPECT_EQ(CommonSet::GetStrArray("", ",", false), Strings{});
}

TEST(CommonSetText, TableWriterWritesHeaderNamesAndRows) {
    const auto path = std::filesystem::temp_directory_path() / "cl-vocab-dt2csv.csv";
    ASSERT_TRUE(CommonSet::dt2csv({{"1", "剑兵"}, {"2", "枪兵"}}, path.string(), "title", "ID,name"));
    // Binary mode keeps line ends untranslated, so the comparison covers the exact bytes.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), "title\nID,name\n1,剑兵\n2,枪兵\n");
    std::filesystem::remove(path);
    // A path that can't be opened is reported by the return value, not by an exception.
    EXPECT_FALSE(CommonSet::dt2csv({}, "/nonexistent-dir/x/y.csv", "t", "c"));
}

}  // namespace
