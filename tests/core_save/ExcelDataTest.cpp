/*
 * Fixes how ExcelData::parse turns comma-separated text into an ExcelTable. The first line holds
 * the keys, the second the titles, the third the defaults, and rows follow, found by their ID
 * text. Cells stay text until cellInt or cellFloat is called, so a bad number is reported at the
 * look-up, while a faulty line structure already stops the parse. Both kinds of failure are a
 * TableError that says where the fault lies.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ExcelData.h"
#include "core/TableError.h"

namespace {

// Keys, titles, defaults, then rows.
const char* kHeroes =
    "ID,name,hp,atk\n"
    "编号,名字,生命,攻击\n"
    ",,100,7\n"
    "1,骑士,,12\n"
    "2,法师,80,\n";

TEST(ExcelData, CellsByIdAndKey) {
    ExcelTable t = ExcelData::parse("heroData", kHeroes);
    EXPECT_EQ(t.name(), "heroData");
    EXPECT_EQ(t.cell(1, "name"), "骑士");
    EXPECT_EQ(t.cell("2", "name"), "法师");
    EXPECT_EQ(t.cellInt(1, "atk"), 12);
    EXPECT_EQ(t.cellInt(2, "hp"), 80);
    // The title and default lines are not rows, so five lines give two ids. The ID column does
    // count among the columns.
    ASSERT_EQ(t.rowIds().size(), 2u);
    EXPECT_EQ(t.rowIds()[0], "1");
    EXPECT_EQ(t.columns().size(), 4u);
}

// Row 1 leaves hp blank and gets 100; row 2 leaves atk blank and gets 7.
TEST(ExcelData, EmptyCellTakesDefaultLine) {
    ExcelTable t = ExcelData::parse("heroData", kHeroes);
    EXPECT_EQ(t.cell(1, "hp"), "100");
    EXPECT_EQ(t.cell(2, "atk"), "7");
}

TEST(ExcelData, LastLineKeptWithOrWithoutFinalLineFeed) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The last row has no line feed, so a reader that ends rows only at a line feed would lose row
    // 2. A final line feed must not add a third row, and a carriage return must not stay in the
    // cell 20.
    const std::string body = "ID,v\nid,value\n,0\n1,10\n2,20";
    const Case cases[] = {
        {"no final line feed", body},
        {"final line feed", body + "\n"},
        {"CRLF line ends", "ID,v\r\nid,value\r\n,0\r\n1,10\r\n2,20\r\n"},
        {"CRLF without final line feed", "ID,v\r\nid,value\r\n,0\r\n1,10\r\n2,20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExcelTable t = ExcelData::parse("t", c.text);
        ASSERT_TRUE(t.hasRow(2));
        EXPECT_EQ(t.cellInt(2, "v"), 20);
        EXPECT_EQ(t.rowIds().size(), 2u);
    }
}

// Spaces and tabs around keys, ids and cells are dropped. The row has four pieces for two keys,
// and the last two are ignored.
TEST(ExcelData, CellsAreTrimmedAndExtraPiecesIgnored) {
    ExcelTable t = ExcelData::parse("t", "ID , v\nx,y\n,\n 3 ,  5 \t,extra,more\n");
    EXPECT_TRUE(t.hasColumn("v"));
    EXPECT_EQ(t.cell(3, "v"), "5");
}

TEST(ExcelData, IdsAreTextNotNumbers) {
    ExcelTable t = ExcelData::parse("CardData", "ID,name\nid,n\n,\n007,A\n");
    EXPECT_TRUE(t.hasRow("007"));
    // A number is looked up as its plain text, "7", which is not "007".
    EXPECT_FALSE(t.hasRow(7));
    EXPECT_THROW(t.cell(7, "name"), TableError);
}

TEST(ExcelData, LaterDuplicatesWin) {
    ExcelTable t = ExcelData::parse("t", "ID,v,v\nid,a,b\n,,\n1,10,11\n2,20,21\n1,30,31\n");
    // The repeated key v means the last column of that name.
    EXPECT_EQ(t.cell(1, "v"), "31");  // later line, later column
    EXPECT_EQ(t.cell(2, "v"), "21");
    ASSERT_EQ(t.rowIds().size(), 2u);
    // A replaced row keeps its first place in the order of ids, while lineOf gives the line of the
    // winning copy.
    EXPECT_EQ(t.rowIds()[0], "1");
    EXPECT_EQ(t.lineOf("1"), 6);
}

TEST(ExcelData, StructuralErrorsNameTableLineAndColumn) {
    struct Case {
        const char* name;
        const char* text;
        int line;
        const char* column;
    };
    const Case cases[] = {
        {"no ID column", "id,v\na,b\n,\n1,2\n", 1, "ID"},
        {"short data line", "ID,v,w\na,b,c\n,,\n1,2,3\n4,5\n", 5, "w"},
        {"short title line", "ID,v\nonly\n,\n1,2\n", 2, "v"},
        {"blank line inside", "ID,v\na,b\n,\n\n1,2\n", 4, "v"},
        {"too few lines", "ID,v\na,b\n", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ExcelData::parse("roundCfg", c.text);
            // Without this a parse that throws nothing would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const TableError& e) {
            EXPECT_EQ(e.table(), "roundCfg");
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(e.column(), c.column);
            EXPECT_NE(std::string(e.what()).find("roundCfg"), std::string::npos);
        }
    }
}

TEST(ExcelData, LookupErrorsNameRowAndColumn) {
    ExcelTable t = ExcelData::parse("guaiData", kHeroes);
    try {
        t.cell(9, "hp");
        ADD_FAILURE() << "no error";
    } catch (const TableError& e) {
        EXPECT_EQ(e.table(), "guaiData");
        // The row is reported as text even when it was asked for by number.
        EXPECT_EQ(e.row(), "9");
        EXPECT_EQ(e.column(), "hp");
    }
    try {
        t.cell(1, "speed");
        ADD_FAILURE() << "no error";
    } catch (const TableError& e) {
        EXPECT_EQ(e.row(), "1");
        EXPECT_EQ(e.column(), "speed");
    }
}

// The default line is blank here, so an empty cell stays empty and reads as 0.
TEST(ExcelData, NumberConversions) {
    ExcelTable t = ExcelData::parse("t",
                                    "ID,v\nid,value\n,\n"
                                    "empty,\nneg,-12\nplus,+4\nfrac,2.5\nword,abc\ntail,12x\nbig,99999999999\n"
                                    "signs,+-7\npluses,++7\nlone,+\n");
    EXPECT_EQ(t.cellInt("empty", "v"), 0);
    EXPECT_EQ(t.cellInt("neg", "v"), -12);
    EXPECT_EQ(t.cellInt("plus", "v"), 4);
    EXPECT_FLOAT_EQ(t.cellFloat("frac", "v"), 2.5f);
    EXPECT_FLOAT_EQ(t.cellFloat("neg", "v"), -12.0f);
    EXPECT_FLOAT_EQ(t.cellFloat("empty", "v"), 0.0f);
    // The whole cell must be one number that fits an int: 2.5 and 12x are refused instead of being
    // cut to 2 and 12, and 99999999999 is too large.
    for (const char* bad : {"frac", "word", "tail", "big", "signs", "pluses", "lone"}) {
        SCOPED_TRACE(bad);
        try {
            t.cellInt(bad, "v");
            ADD_FAILURE() << "no error";
        } catch (const TableError& e) {
            EXPECT_EQ(e.row(), bad);
            EXPECT_EQ(e.column(), "v");
            EXPECT_GT(e.line(), 3);
        }
    }
    EXPECT_THROW(t.cellFloat("word", "v"), TableError);
    EXPECT_THROW(t.cellFloat("tail", "v"), TableError);
    // One sign at most.
    for (const char* bad : {"signs", "pluses", "lone"}) EXPECT_THROW(t.cellFloat(bad, "v"), TableError) << bad;
}

}  // namespace
