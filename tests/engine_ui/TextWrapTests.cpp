/*
 * Checks where text is broken into lines, without an engine or a font. Each table row gives a
 * text, a width and the expected lines joined by newlines, and the measuring function passed to
 * the wrapper counts one unit for a character. Two rules shape most of the odd-looking results:
 * some marks may not start a line and others may not end one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/TextWrap.h"

namespace {

// One unit a character, whatever its bytes.
int units(std::string_view s) {
    int n = 0;
    // UTF-8 continuation bytes have 10 as their top bits and are skipped. A stray 0xff does not
    // match that and counts as one.
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

struct WrapCase {
    // Also becomes the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* text;
    int width;
    const char* lines;
};

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, BreaksAtTheRightPlaces) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(engine::TextWrap::breakLines(c.text, c.width, units), c.lines);
}

// In the full stop row four characters fit, but the mark may not open the next line, so the fourth
// moves down with it. "20%" moves as a whole for the same reason. Width 0 turns wrapping off. The
// split literal in the last row keeps the hex escape from taking in the c and d that follow.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTest,
    ::testing::Values(
        WrapCase{"Chinese", "一二三四五六", 4, "一二三四\n五六"},
        WrapCase{"FitsUnchanged", "一二三", 4, "一二三"},
        WrapCase{"NoWidthUnchanged", "一二三四五六", 0, "一二三四五六"},
        WrapCase{"FullStopTakesTheLastCharacter", "一二三四。", 4, "一二三\n四。"},
        WrapCase{"CommaAndQuote", "一二三，“四五”", 3, "一二\n三，\n“四\n五”"},
        WrapCase{"OpeningBookMarkMovesDown", "一二三《四五》", 4, "一二三\n《四五》"},
        WrapCase{"PercentStaysWithItsNumber", "低于20%的英雄", 4, "低于\n20%的\n英雄"},
        WrapCase{"LatinWordsStayWhole", "hello big world", 9, "hello big\nworld"},
        WrapCase{"TooLongWordIsCut", "abcdefghij", 4, "abcd\nefgh\nij"},
        WrapCase{"OwnLineBreaksKept", "一二\n三四五六七", 3, "一二\n三四五\n六七"},
        WrapCase{"SpacesAtTheBreakDropped", "ab   cd", 3, "ab\ncd"},
        WrapCase{"BrokenBytesKept", "ab\xff" "cd", 10, "ab\xff" "cd"}),
    [](const ::testing::TestParamInfo<WrapCase>& p) { return std::string(p.param.name); });

TEST(TextWrap, PunctuationClasses) {
    for (char32_t c : {U'。', U'，', U'！', U'？', U'、', U'》', U'”', U')', U'%'})
        EXPECT_TRUE(engine::TextWrap::noLineStart(c)) << static_cast<unsigned>(c);
    for (char32_t c : {U'《', U'“', U'（', U'('}) EXPECT_TRUE(engine::TextWrap::noLineEnd(c)) << static_cast<unsigned>(c);
    for (char32_t c : {U'一', U'a', U'1'}) {
        EXPECT_FALSE(engine::TextWrap::noLineStart(c));
        EXPECT_FALSE(engine::TextWrap::noLineEnd(c));
    }
}

}  // namespace
