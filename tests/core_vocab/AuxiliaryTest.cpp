/*
 * Tests two helpers that share no state: a seeded random generator and a set of XML functions. The
 * generator is checked for repeatable sequences, for its exact first draw against a recurrence
 * computed in the test, and at the ends of its ranges. The XML tests compose snippets, read typed
 * values and load documents; a value that cannot be converted throws, while a document that cannot
 * be loaded gives an empty result.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/UniformRandom.h"
#include "core/XmlHelper.h"

namespace {

TEST(UniformRandom, SameSeedSameSequence) {
    UniformRandom a, b;
    a.SetSeed(77);
    b.SetSeed(-77);  // a negative seed is kept, a positive one negated: the same state
    for (int i = 0; i < 200; ++i) ASSERT_EQ(a.GenerateRandomNumber(), b.GenerateRandomNumber());
    UniformRandom c;
    c.SetSeed(78);
    UniformRandom d;
    d.SetSeed(77);
    int same = 0;
    for (int i = 0; i < 200; ++i) same += c.GenerateRandomNumber() == d.GenerateRandomNumber();
    // Neighbouring seeds must give unrelated sequences; up to two chance matches in 200 draws are
    // tolerated.
    EXPECT_LT(same, 3);
}

TEST(UniformRandom, ReseedingRestartsTheSequence) {
    UniformRandom r;
    r.SetSeed(5);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(r.GenerateRandomNumber());
    // Seeding must rebuild the whole table, since entries left from the earlier draws would alter
    // the second run.
    r.SetSeed(5);
    std::vector<int> again;
    for (int i = 0; i < 20; ++i) again.push_back(r.GenerateRandomNumber());
    EXPECT_EQ(first, again);
}

TEST(UniformRandom, FirstDrawsFollowTheMinimalStandardGenerator) {
    // Seed 1: the generator runs 16807, 282475249, ... and the table holds runs 9 to 40.
    UniformRandom r;
    r.SetSeed(1);
    // The product reaches about 3.6e13 before the modulo, too large for a 32-bit int.
    long long s = 1;
    std::vector<long long> runs;
    for (int i = 0; i < 41; ++i) {
        s = s * 16807 % 2147483647;
        runs.push_back(s);
    }
    // Table entry j holds run 40 - j (runs counted from 1); the first output is
    // entry (entry 0) / 2^26, i.e. a run from the table.
    const long long entry0 = runs[39];
    // The divisor is 2^26 and a run is below 2^31, so j falls in 0 to 31, one value per table
    // entry.
    const long long j = entry0 / 67108864;
    // Run 40 - j sits at index 39 - j because the vector starts at 0: for j = 5 that is run 35 at
    // index 34.
    EXPECT_EQ(r.GenerateRandomNumber(), runs[static_cast<std::size_t>(39 - j)]);
}

TEST(UniformRandom, RangesAndEdgeCases) {
    UniformRandom r;
    r.SetSeed(3);
    EXPECT_EQ(r.RandomInt(5, 5), 5);
    // With the bounds reversed, the first argument comes back.
    EXPECT_EQ(r.RandomInt(7, 3), 7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int n = r.RandomInt(-2, 2);
        ASSERT_GE(n, -2);
        ASSERT_LE(n, 2);
        seen.insert(n);
        const float f = r.RandomFloat(1.0f, 3.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LT(f, 3.0f);
        const float e = r.RandomFloatExp(0.0f, 1.0f, 2.0f);
        ASSERT_GE(e, 0.0f);
        ASSERT_LT(e, 1.0f);
    }
    // With 2000 draws over five values, missing one by chance is practically impossible, so both
    // ends of the range are reachable.
    EXPECT_EQ(seen.size(), 5u);
    // The widest range ends (no endless rejection loop).
    const int wide = r.RandomInt(INT_MIN, INT_MAX);
    (void)wide;
    UniformRandom extreme;
    // INT_MIN has no positive counterpart in int, so a seed routine that negated it would
    // overflow.
    extreme.SetSeed(INT_MIN);
    EXPECT_GT(extreme.GenerateRandomNumber(), 0);
}

TEST(XmlHelper, ComposesSnippets) {
    EXPECT_EQ(XmlHelper::ComposeXmlHead("R"), "<R>");
    EXPECT_EQ(XmlHelper::ComposeXmlTail("R"), "</R>");
    EXPECT_EQ(XmlHelper::ComposeXmlHead(""), "");
    EXPECT_EQ(XmlHelper::ComposeXml("name", "剑兵"), "<name>剑兵</name>");
    // The ampersand has to be escaped before the angle brackets; otherwise the one in &lt; would
    // be escaped again.
    EXPECT_EQ(XmlHelper::ComposeXml("a", "1<2 & 3>2"), "<a>1&lt;2 &amp; 3&gt;2</a>");
    EXPECT_EQ(XmlHelper::ComposeXml("", "x"), "");
    EXPECT_EQ(XmlHelper::ComposeXml("a", std::nullopt), "");
    EXPECT_EQ(XmlHelper::CreateReturnResultString(-3), "<Rt><R>-3</R></Rt>");
}

TEST(XmlHelper, ReadsTypedValues) {
    auto doc = XmlHelper::GetXmlDocumentByData(
        "<cfg><speed> 2.5 </speed><big>9000000000</big><n>-12</n><u>7</u><name>鱼<b>塘</b></name>"
        "<bad>x1</bad><neg>-1</neg></cfg>");
    ASSERT_TRUE(doc);
    const pugi::xml_node cfg = doc->child("cfg");
    // The spaces around 2.5 in the document must not prevent the conversion.
    EXPECT_DOUBLE_EQ(XmlHelper::GetDouble(cfg, "speed"), 2.5);
    EXPECT_EQ(XmlHelper::GetInt64(cfg, "big"), 9000000000LL);
    EXPECT_EQ(XmlHelper::GetInt32(cfg, "n"), -12);
    EXPECT_EQ(XmlHelper::GetUInt32(cfg, "u"), 7u);
    // The second character sits in a nested element, so text is gathered from descendants too.
    EXPECT_EQ(XmlHelper::GetString(cfg, "name"), "鱼塘");
    EXPECT_EQ(XmlHelper::GetString(cfg, "missing"), "");
    EXPECT_EQ(XmlHelper::GetInt32(cfg, "missing"), 0);
    // A missing field gives 0 or an empty string, even when the parent node itself is null.
    EXPECT_EQ(XmlHelper::GetInt32(pugi::xml_node(), "n"), 0);
    // 9000000000 is above the 32-bit limit of 2147483647 and must throw instead of being cut down.
    EXPECT_THROW(XmlHelper::GetInt32(cfg, "big"), std::runtime_error);
    // Likewise -1 must not wrap round to 4294967295.
    EXPECT_THROW(XmlHelper::GetUInt32(cfg, "neg"), std::runtime_error);
    try {
        XmlHelper::GetDouble(cfg, "bad");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find("\n XML:"), std::string::npos) << msg;
        // The message has to name the field, so that a bad entry can be found in a large document.
        EXPECT_NE(msg.find("\n 字段:bad"), std::string::npos) << msg;
    }
}

TEST(XmlHelper, LoadsDocumentsOrGivesNone) {
    EXPECT_FALSE(XmlHelper::GetXmlDocumentByData("<open>"));
    EXPECT_FALSE(XmlHelper::GetXmlDocumentByData(""));
    const auto path = std::filesystem::temp_directory_path() / "cl-vocab-xmlhelper.xml";
    {
        // The inner block closes the stream, so the file is complete before it is loaded.
        std::ofstream out(path);
        out << "<root><v>4</v></root>";
    }
    // Spaces around the path are trimmed before the file is opened.
    auto doc = XmlHelper::GetXmlDocumentByPath("  " + path.string() + "  ");
    ASSERT_TRUE(doc);
    EXPECT_EQ(XmlHelper::GetInt32(doc->child("root"), "v"), 4);
    std::filesystem::remove(path);
    // The same path loaded a moment ago, so the empty result comes from the removed file.
    EXPECT_FALSE(XmlHelper::GetXmlDocumentByPath(path.string()));
    EXPECT_FALSE(XmlHelper::GetXmlDocumentByPath(""));
}

}  // namespace
