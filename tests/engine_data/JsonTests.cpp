/*
 * Checks writing and reading plain structs as JSON through dumpOrdered and parseOrdered, using
 * structs registered with CL_JSON_RECORD. Record combines scalars, a nested struct and vectors,
 * and its member initialisers double as the expected values for keys absent from the input. The
 * tests compare exact output text, feed dumped text back in, and check that bad input ends in an
 * nlohmann::json::exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Json.h"

using engine::json::dumpOrdered;
using engine::json::parseOrdered;

namespace {

struct Inner {
    int id = 7;
    std::string name = "默认";
};
CL_JSON_RECORD(Inner, id, name)

struct Record {
    // Declared out of alphabetical order on purpose.
    std::string zeta = "z";
    int alpha = 1;
    bool flag = true;
    long long big = 5'000'000'000LL;
    // 0.1f has no exact binary value. Widened to double it would print as 0.10000000149011612,
    // whereas the expected text is 0.1.
    float ratio = 0.1f;
    double precise = 2.5;
    Inner inner;
    std::vector<Inner> list;
    std::vector<int> numbers;
};
CL_JSON_RECORD(Record, zeta, alpha, flag, big, ratio, precise, inner, list, numbers)

struct Empty {};
CL_JSON_RECORD(Empty)

}  // namespace

namespace game_ns {
struct Scoped {
    int v = 0;
};
// Registered inside the struct's own namespace while dumpOrdered is called from outside it, so the
// registration has to be found across namespaces.
CL_JSON_RECORD(Scoped, v)
}  // namespace game_ns

TEST(Json, FieldsInDeclarationOrder) {
    Record r;
    r.list = {{1, "a"}, {2, "b"}};
    r.numbers = {3, 1, 2};
    EXPECT_EQ(dumpOrdered(r),
              "{\"zeta\":\"z\",\"alpha\":1,\"flag\":true,\"big\":5000000000,\"ratio\":0.1,\"precise\":2.5,"
              "\"inner\":{\"id\":7,\"name\":\"默认\"},\"list\":[{\"id\":1,\"name\":\"a\"},{\"id\":2,\"name\":\"b\"}],"
              "\"numbers\":[3,1,2]}");
    EXPECT_EQ(dumpOrdered(Empty{}), "{}");
    EXPECT_EQ(dumpOrdered(game_ns::Scoped{4}), "{\"v\":4}");
}

TEST(Json, IndentedOutput) {
    EXPECT_EQ(dumpOrdered(Inner{}, 2), "{\n  \"id\": 7,\n  \"name\": \"默认\"\n}");
}

TEST(Json, AbsentFieldsKeepDefaults) {
    // The inner object gives only name, so its id must stay 7: defaults hold inside nested objects
    // too. The key "unknown" matches no field and must be ignored without an exception.
    const Record r = parseOrdered<Record>(R"({"alpha":42,"inner":{"name":"骑士"},"unknown":[1,2]})");
    EXPECT_EQ(r.alpha, 42);
    EXPECT_EQ(r.zeta, "z");
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.big, 5'000'000'000LL);
    EXPECT_EQ(r.inner.id, 7);
    EXPECT_EQ(r.inner.name, "骑士");
    EXPECT_TRUE(r.list.empty());
    const Record empty = parseOrdered<Record>("{}");
    EXPECT_EQ(dumpOrdered(empty), dumpOrdered(Record{}));
}

TEST(Json, RoundTrip) {
    Record r;
    r.zeta = "英雄 \"引号\" \\ 换行\n";
    // INT_MIN is spelled as a subtraction because 2147483648 does not fit in int and would give
    // the literal a wider type.
    r.alpha = -2147483647 - 1;
    r.flag = false;
    r.big = -9'000'000'000'000'000'000LL;
    r.ratio = 1.0f / 3.0f;
    r.precise = 1e-300;
    r.inner = {99, "🙂 emoji"};
    r.list = {{1, ""}, {2, "二"}};
    r.numbers = {};
    const std::string text = dumpOrdered(r);
    const Record back = parseOrdered<Record>(text);
    EXPECT_EQ(back.zeta, r.zeta);
    EXPECT_EQ(back.alpha, r.alpha);
    EXPECT_EQ(back.flag, r.flag);
    EXPECT_EQ(back.big, r.big);
    EXPECT_EQ(back.ratio, r.ratio);
    EXPECT_EQ(back.precise, r.precise);
    EXPECT_EQ(back.inner.id, 99);
    EXPECT_EQ(back.inner.name, r.inner.name);
    ASSERT_EQ(back.list.size(), 2u);
    EXPECT_EQ(back.list[1].name, "二");
    // Comparing the two dumps also covers list[0] and the empty numbers vector, which have no
    // check of their own above.
    EXPECT_EQ(dumpOrdered(back), text);
    // Chinese text is kept as UTF-8, not escaped.
    EXPECT_NE(text.find("英雄"), std::string::npos);
}

TEST(Json, WrongTypesThrow) {
    // Kinds are not converted into each other: 1 is no bool and 1.5 is no int. 3000000000 exceeds
    // INT_MAX and 18446744073709551615 (2^64 - 1) exceeds long long, so both must throw instead of
    // wrapping.
    const char* bad[] = {
        R"({"alpha":"1"})",          R"({"alpha":true})",      R"({"alpha":1.5})",
        R"({"alpha":3000000000})",   R"({"alpha":null})",      R"({"flag":1})",
        R"({"zeta":5})",             R"({"ratio":"0.1"})",     R"({"inner":"x"})",
        R"({"inner":[1]})",          R"({"list":{"id":1}})",   R"({"list":[1]})",
        R"({"list":[{"id":"1"}]})",  R"({"numbers":[1,"2"]})", R"({"big":18446744073709551615})",
        R"([1,2])",                  R"("text")",
    };
    for (const char* text : bad) EXPECT_THROW(parseOrdered<Record>(text), nlohmann::json::exception) << text;
}

TEST(Json, MalformedTextThrows) {
    const char* bad[] = {"", "{", "{\"alpha\":}", "{\"alpha\":1,}", "nul"};
    for (const char* text : bad) EXPECT_THROW(parseOrdered<Record>(text), nlohmann::json::exception) << text;
}

TEST(Json, NumbersAcrossTypes) {
    // Whole numbers are fine for float fields; large values for long long.
    const Record r = parseOrdered<Record>(R"({"ratio":3,"precise":-7,"big":9007199254740993})");
    EXPECT_EQ(r.ratio, 3.0f);
    EXPECT_EQ(r.precise, -7.0);
    // 9007199254740993 is 2^53 + 1, which double cannot hold; a detour through double would end in
    // 992.
    EXPECT_EQ(r.big, 9007199254740993LL);
}
