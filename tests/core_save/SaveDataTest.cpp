/*
 * Fixes the JSON form of SaveData, what loading does with older or damaged texts, and the values
 * of a new player. SaveData::fields hands each field with its name to a callable, so the tests can
 * fill or list the whole record without naming its fields. Loading treats three cases apart:
 * missing scalars become zero, missing lists and records get starting contents, and damaged texts
 * throw SaveFormatError. The tests of hidden amounts need the fixture, since the masks are drawn
 * from the engine's random source.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/SaveData.h"
#include "tests/core_save/SaveFixture.h"

namespace {

using H = GameData::HeroType;
using Json = nlohmann::ordered_json;

// Gives every field a value different from its default, distinct per field.
struct Filler {
    // Shared by the whole walk, nested records and lists included, so that values keep changing
    // and two swapped fields show up in a comparison.
    int next = 1;
    template <class T> void operator()(const char*, T& v) { fill(v); }

    // The branch is chosen by type while compiling. The string case has to come before the list
    // case, because std::string also has push_back and would be filled letter by letter.
    template <class T> void fill(T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            // A flag has only one value besides its default, so flags cannot differ from each
            // other.
            v = true;
        } else if constexpr (std::is_same_v<T, int>) {
            v = next++ * 37;
        } else if constexpr (std::is_same_v<T, float>) {
            // A quarter is exact in binary, so the value comes back from text unchanged.
            v = static_cast<float>(next++) + 0.25f;
        } else if constexpr (std::is_same_v<T, std::string>) {
            v = "t" + std::to_string(next++);
        } else if constexpr (std::is_enum_v<T>) {
            // Gives 1 to 12 and never 0, the default: a counter of 12 gives 1 + 0 = 1.
            v = static_cast<T>(1 + next++ % 12);
        } else if constexpr (requires { v.push_back(typename T::value_type{}); }) {
            // Longer than any list the loader pads.
            v.clear();
            // The longest list the tests see padded has 68 entries, so at 70 loading adds nothing
            // and the round trip compares the list as written.
            for (int i = 0; i < 70; ++i) {
                typename T::value_type e{};
                fill(e);
                v.push_back(e);
            }
        } else {
            // A nested record walks its own fields with this same object, so the counter runs on.
            T::fields(v, *this);
        }
    }
};

SaveData filledRecord() {
    SaveData d;
    Filler f;
    SaveData::fields(d, f);
    return d;
}

std::vector<std::string> fieldNames() {
    std::vector<std::string> names;
    SaveData d;
    // The generic lambda accepts fields of different types and keeps only the names.
    SaveData::fields(d, [&names](const char* n, auto&) { names.emplace_back(n); });
    return names;
}

TEST(SaveDataJson, RoundTripOfAFullRecord) {
    const SaveData d = filledRecord();
    // Guards the test itself: if the filler changed nothing, the round trip would compare two
    // default records.
    ASSERT_NE(d, SaveData{});
    EXPECT_EQ(d.hero(H::Qishi).unLock, true);
    EXPECT_EQ(d.lsJobs.size(), 70u);
    const SaveData back = SaveData::fromJson(d.toJson());
    EXPECT_EQ(back, d);
    // Comparing the texts as well would show a written field that the record's own comparison left
    // out.
    EXPECT_EQ(back.toJson(), d.toJson());
}

TEST(SaveDataJson, FieldsInDeclarationOrder) {
    const std::vector<std::string> names = fieldNames();
    // A field added or removed changes this number, and it also shifts the fixed positions below
    // for the fields after it.
    ASSERT_EQ(names.size(), 159u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());

    // ordered_json keeps the keys in the order of the text; the plain json type would sort them
    // and hide a wrong order.
    const Json j = Json::parse(filledRecord().toJson());
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_EQ(keys, names);
    // A few positions of the file layout.
    EXPECT_EQ(keys[0], "crystlNum");
    EXPECT_EQ(keys[10], "hiedGold");
    EXPECT_EQ(keys[12], "paoPer");
    EXPECT_EQ(keys[30], "qySaoVd");
    EXPECT_EQ(keys[59], "lsJobs");
    EXPECT_EQ(keys[118], "lsHandHeroCfg");
    EXPECT_EQ(keys[127], "qishiMsg");
    EXPECT_EQ(keys[134], "fashiMsg");
    EXPECT_EQ(keys[156], "scardMsg19");
    EXPECT_EQ(keys[157], "numCardSlot");

    std::vector<std::string> heroKeys;
    for (const auto& [k, v] : j["qishiMsg"].items()) heroKeys.push_back(k);
    EXPECT_EQ(heroKeys, (std::vector<std::string>{"unLock", "hero_lv", "jian_id", "kai_id", "jie_id", "jian_AbtId",
                                                  "kai_AbtId", "jie_AbtId", "skill_1_lv", "skill_2_lv", "skill_3_lv",
                                                  "sts_lv", "card_num", "canBd1", "canBd2"}));
    std::vector<std::string> qiyKeys;
    for (const auto& [k, v] : j["qyFresh"].items()) qiyKeys.push_back(k);
    EXPECT_EQ(qiyKeys, (std::vector<std::string>{"numMax", "numOpen", "ifTiming", "timeStr", "cd"}));
    // Hero kinds are their numbers; the float is a number.
    EXPECT_TRUE(j["lsUnlockHero"][0].is_number_integer());
    EXPECT_TRUE(j["paoPer"].is_number());
}

TEST(SaveDataJson, FloatWrittenInShortestForm) {
    SaveData d;
    d.paoPer = 1.1f;
    // The comma in the searched text ends the number, so 1.1 widened to double and written as
    // 1.10000002 would not match.
    EXPECT_NE(d.toJson().find("\"paoPer\":1.1,"), std::string::npos);
    EXPECT_FLOAT_EQ(SaveData::fromJson(d.toJson()).paoPer, 1.1f);
}

// Loading does not start from a new player's values: canPlayBGM is true for a new player but false
// here, and timeDataDay is empty.
TEST(SaveDataJson, AbsentScalarsKeepZeroValues) {
    const SaveData d = SaveData::fromJson(R"({"crystlNum":5,"agreeRulse":true,"timeQiyuan":"123"})");
    EXPECT_EQ(d.crystlNum, 5);
    EXPECT_TRUE(d.agreeRulse);
    EXPECT_EQ(d.timeQiyuan, "123");
    EXPECT_EQ(d.xingNum, 0);
    EXPECT_EQ(d.paoPer, 0.0f);
    EXPECT_EQ(d.timeDataDay, "");
    EXPECT_FALSE(d.canPlayBGM);
    EXPECT_EQ(d.qyZuan, QiyData{});
    EXPECT_TRUE(d.lsGoods.empty());
    EXPECT_TRUE(d.libao1.empty());
    // Hidden value and mask are both absent and so both 0, and 0 ^ 0 is 0.
    EXPECT_EQ(d.getGold(), 0);
}

// A single known field is enough for a valid record. Lists with a fixed length and the hero and
// card records get starting contents, but a list such as lsZhuzao has none and stays empty.
TEST(SaveDataJson, OlderFileGetsListsAndRecordsItLacks) {
    const SaveData d = SaveData::fromJson(R"({"crystlNum":5})");
    ASSERT_EQ(d.lsDropCai.size(), 14u);
    EXPECT_EQ(d.lsDropCai[0], 1);
    EXPECT_EQ(d.lsEquip.size(), 68u);
    EXPECT_EQ(d.unlock_sc1_lv2.size(), 25u);
    EXPECT_EQ(d.unlock_sc1_lv3.size(), 25u);
    EXPECT_EQ(d.unlock_sc2_lv2.size(), 35u);
    EXPECT_EQ(d.unlock_sc2_lv3.size(), 35u);
    EXPECT_EQ(d.lsQian.size(), 28u);
    EXPECT_EQ(d.lsJobs, SaveData::newJobs());
    EXPECT_EQ(d.lsScore, SaveData::newScores());
    EXPECT_EQ(d.lsHandHeroCfg, (std::vector<H>{H::Qishi, H::Nobody, H::Nobody}));
    EXPECT_EQ(d.lsUnlockHero, std::vector<H>{H::Qishi});
    EXPECT_EQ(d.lsUnlockCard, std::vector<int>{1});
    EXPECT_EQ(d.lsHandCardCfg, std::vector<int>{1});
    EXPECT_EQ(d.hero(H::Qishi), SaveData::newHeroMsg(H::Qishi));
    EXPECT_EQ(d.hero(H::Molong), SaveData::newHeroMsg(H::Molong));
    EXPECT_EQ(d.scardMsg11, SaveData::newCardMsg(11));
    EXPECT_EQ(d.scardMsg11.MaxLv, 20);
    EXPECT_TRUE(d.lsZhuzao.empty());
}

TEST(SaveDataJson, AnOlderBuildQueueLoadsWithoutItsPrices) {
    const SaveData d = SaveData::fromJson(R"({"scardMsg3":{"lv":2,"nowBuid":4,"ifBuiding":true}})");
    EXPECT_EQ(d.scardMsg3.nowBuid, 4);
    EXPECT_TRUE(d.scardMsg3.ifBuiding);
    // The missing list inside a present record is not made up, so lsPaid can be shorter than
    // nowBuid says, here 0 against 4.
    EXPECT_TRUE(d.scardMsg3.lsPaid.empty());
}

TEST(SaveDataJson, ShortListsArePaddedAndPresentValuesKept) {
    Json j = Json::object();
    j["lsDropCai"] = {5, 6};
    // Heroes are stored by number, and 3 loads as Tianlong. The two missing places become Nobody.
    j["lsHandHeroCfg"] = {3};
    // An empty list that is present stays empty; only an absent one would get Qishi.
    j["lsUnlockHero"] = Json::array();
    // A present record is not merged with newHeroMsg: the fields it leaves out become zero, so
    // unLock is false although a new Fashi is unlocked.
    j["fashiMsg"] = {{"hero_lv", 40}};
    j["scardMsg2"] = {{"lv", 7}};
    Json scores = Json::array();
    for (int i = 1; i <= 24; ++i) scores.push_back({{"id", i}, {"step", 1}, {"fishNum", 9}, {"needNum", 3}, {"zuan", 1}});
    j["lsScore"] = scores;
    Json jobs = Json::array();
    // Ten tasks with ranks 10 down to 1. Adding the other eight would have to fit new ranks around
    // them, so the whole list is replaced and the counts of 4 are lost.
    for (int i = 1; i <= 10; ++i) jobs.push_back({{"jobID", i}, {"fishNum", 4}, {"rank", 11 - i}});
    j["lsJobs"] = jobs;

    const SaveData d = SaveData::fromJson(j.dump());
    ASSERT_EQ(d.lsDropCai.size(), 14u);
    EXPECT_EQ(d.lsDropCai[0], 5);
    EXPECT_EQ(d.lsDropCai[1], 6);
    // Padding is plain 0; the starting contents, with a 1 in front, are only for an absent list.
    EXPECT_EQ(d.lsDropCai[13], 0);
    EXPECT_EQ(d.lsHandHeroCfg, (std::vector<H>{H::Tianlong, H::Nobody, H::Nobody}));
    EXPECT_TRUE(d.lsUnlockHero.empty());  // present, so the player's own
    // A present record keeps the zero rule inside it.
    EXPECT_EQ(d.hero(H::Fashi).hero_lv, 40);
    EXPECT_FALSE(d.hero(H::Fashi).unLock);
    EXPECT_EQ(d.hero(H::Fashi).skill_1_lv, 0);
    EXPECT_EQ(d.scardMsg2.lv, 7);
    EXPECT_EQ(d.scardMsg2.MaxLv, 0);
    // Achievements keep their progress and gain the missing ones.
    ASSERT_EQ(d.lsScore.size(), 26u);
    EXPECT_EQ(d.lsScore[23].fishNum, 9);
    EXPECT_EQ(d.lsScore[24], SaveData::newScores()[24]);
    // A short task list is rebuilt so that the ranks stay 1 to 18.
    EXPECT_EQ(d.lsJobs, SaveData::newJobs());
}

// All failures must arrive as SaveFormatError, so a caller needs to catch only one type, whatever
// the cause.
TEST(SaveDataJson, DamagedTextsAreRefused) {
    // A full record, so that the cut texts below are damaged only by the cut.
    const std::string good = filledRecord().toJson();
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"garbage", "\x01\x02 not json"},
        {"array", "[1,2]"},
        {"null", "null"},
        {"text where a number belongs", R"({"crystlNum":"x"})"},
        {"number out of range", R"({"crystlNum":9999999999})"},
        {"fraction where a whole number belongs", R"({"crystlNum":1.5})"},
        {"number past the float range", R"({"paoPer":1e39})"},
        {"negative number past the float range", R"({"paoPer":-3.5e38})"},
        {"object where a list belongs", R"({"lsJobs":{}})"},
        {"number where a flag belongs", R"({"agreeRulse":1})"},
        {"bad nested record", R"({"qishiMsg":{"hero_lv":"high"}})"},
        {"number beyond the double range", R"({"xingNum":3,"hiedGold":1e400})"},
        {"very deep nesting", "{\"zz\":" + std::string(100000, '[') + std::string(100000, ']') + ",\"xingNum\":3}"},
        {"nesting deeper than a record", "{\"xingNum\":3,\"lsGoods\":" + std::string(40, '[') + std::string(40, ']') + "}"},
        {"empty record", "{}"},
        {"none of the record's fields", R"({"zz":1,"qishi":{"hero_lv":3}})"},
    };
    // 1e39 fits a double but not a float, whose limit is about 3.4e38, so it has to be checked
    // after the JSON is read; 1e400 is too large even for a double. The 100000 nested lists must
    // be refused without exhausting the stack. An empty record, or one with no known field, is
    // refused too and does not load as a player with nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(SaveData::fromJson(c.text), SaveFormatError);
    }
}

TEST(SaveDataJson, ByteOrderMarkIsAccepted) {
    // The three bytes before the brace are the UTF-8 byte order mark. The escape \xBF ends at the
    // brace, since that is no hexadecimal digit.
    const SaveData d = SaveData::fromJson("\xEF\xBB\xBF{\"xingNum\":3}");
    EXPECT_EQ(d.xingNum, 3);
}

TEST(SaveDataJson, GoodText) {
    goodData g;
    // The arguments are id, secId and count, in that order.
    g.setInsBox(3, 12, 40);
    EXPECT_EQ(g.toString(), "ID:3 secId:12 count:40");
}

// Masks come from the engine's random source.
class SaveDataMasks : public SaveTest {};

// A mask has seven digits, all different and none of them 0, so it lies between 1234567 and
// 9876543.
bool sevenDifferentDigits(int m) {
    std::string s = std::to_string(m);
    if (s.size() != 7) return false;
    std::set<char> seen(s.begin(), s.end());
    return seen.size() == 7 && seen.count('0') == 0;
}

TEST_F(SaveDataMasks, SignedChangesAndSetters) {
    SaveData d = SaveData::newPlayer();
    // With one argument the setters add: 100 and then -30 give 70.
    d.setGold(100);
    const int mask = d.caoGold;
    d.setGold(-30);
    EXPECT_EQ(d.getGold(), 70);
    // Each change draws a new mask, so the stored number changes in a way that does not follow the
    // amount.
    EXPECT_NE(d.caoGold, mask);
    // The stored value is the amount XOR the mask, and a second XOR with the same mask gives 70
    // back. The two fields must therefore change together.
    EXPECT_EQ(d.hiedGold, 70 ^ d.caoGold);
    EXPECT_TRUE(sevenDifferentDigits(d.caoGold));

    // With a second argument the amount is replaced instead of added; both 0 and 1 do this in the
    // calls here.
    d.setGold(500, 0);
    EXPECT_EQ(d.getGold(), 500);
    d.setGold(-800);
    EXPECT_EQ(d.getGold(), -300);  // no bound

    d.setZuan(50);
    d.setZuan(-20);
    EXPECT_EQ(d.getZuan(), 30);
    d.setZuan(7, 1);
    EXPECT_EQ(d.getZuan(), 7);
    d.setSkup(3);
    d.setSkup(2);
    EXPECT_EQ(d.getSkup(), 5);
    d.setSkup(9, 0);
    EXPECT_EQ(d.getSkup(), 9);
    // Gold has its own value and mask, so the changes to the other two amounts leave it at -300.
    EXPECT_EQ(d.getGold(), -300);
}

// Spells out the starting values, so a change to the start of the game has to be made here as
// well.
TEST_F(SaveDataMasks, NewPlayerRecord) {
    const SaveData d = SaveData::newPlayer();
    EXPECT_EQ(d.getGold(), 0);
    EXPECT_EQ(d.getZuan(), 0);
    EXPECT_EQ(d.getSkup(), 0);
    // The amount is 0, and 0 ^ mask is the mask itself, so both fields hold the same number.
    EXPECT_EQ(d.hiedGold, d.caoGold);
    EXPECT_TRUE(sevenDifferentDigits(d.caoGold));
    EXPECT_TRUE(sevenDifferentDigits(d.caoZuan));
    EXPECT_TRUE(sevenDifferentDigits(d.caoSkup));

    EXPECT_EQ(d.timeDataDay, "1654332252");
    EXPECT_EQ(d.timeAdboxji, "1654332252");
    EXPECT_EQ(d.timeShopDay, "1654332252");
    EXPECT_EQ(d.timeBoxJili, "1654332252");
    // Left empty on purpose for the first daily reset, which fills in the current time.
    EXPECT_EQ(d.timePaoLast, "");
    EXPECT_EQ(d.paoPer, 1.0f);
    EXPECT_EQ(d.perUpNum, 5);
    EXPECT_EQ(d.saoNum, 5);
    EXPECT_EQ(d.zhiCd, 120);
    EXPECT_TRUE(d.ifShenCd);
    EXPECT_EQ(d.boxJlLeft, 10);
    EXPECT_EQ(d.boxLanTm, 0);
    EXPECT_EQ(d.boxZuanTm, 1);
    EXPECT_EQ(d.boxShenTm, 1);
    EXPECT_EQ(d.LaseRoundNum, 1);
    EXPECT_EQ(d.libao1, (std::vector<int>{1, 11, 21, 31, 41, 51, 61, 71, 81, 91}));
    // The fifth list is an equal copy of the fourth, not a series of its own.
    EXPECT_EQ(d.libao5, d.libao4);
    EXPECT_EQ(d.libao4.back(), 94);

    // The values are numMax, numOpen, ifTiming, timeStr and cd. The first daily reset replaces
    // qySaoVd and qyFresh, raising their numMax from 48 and 15 to 128.
    EXPECT_EQ(d.qySaoVd, (QiyData{48, 0, false, "", 30}));
    EXPECT_EQ(d.qyFresh, (QiyData{15, 0, false, "", 30}));
    EXPECT_EQ(d.qyZuan, (QiyData{48, 0, false, "", 120}));
    EXPECT_EQ(d.qyWu, (QiyData{48, 0, false, "", 120}));
    EXPECT_EQ(d.qygao, (QiyData{15, 0, false, "", 30}));
    EXPECT_EQ(d.qyshop, (QiyData{5, 0, false, "", 30}));

    EXPECT_EQ(d.unlock_sc1_lv1, 0);
    EXPECT_EQ(d.unlock_sc2_lv1, -1);
    EXPECT_EQ(d.lsQian, std::vector<int>(28, 0));
    EXPECT_EQ(d.lsHandHeroCfg, (std::vector<H>{H::Qishi, H::Nobody, H::Nobody}));

    EXPECT_TRUE(d.canPlayEffect && d.canPlayBGM);
    EXPECT_TRUE(d.ifTchNe1 && d.ifTchNe8 && d.ifTeach3 && d.ifTeach7 && d.ifTeach12);
    EXPECT_TRUE(d.ifTeachBatl && d.ifTeachCfgHero && d.ifTeachCard1 && d.ifTchCfgHer3 && d.ifFst_zhao);
    EXPECT_TRUE(d.heroTypeLeft && d.bingTypeLeft && d.ifFirstUpcry);
    // All of these must be false; joined with "or", a single true flag fails the line without
    // saying which.
    EXPECT_FALSE(d.ifTchPao || d.haveTchSped || d.ifUpShopDay || d.ifHaveFail || d.ifTchQiyuan);

    EXPECT_TRUE(d.hero(H::Qishi).unLock && d.hero(H::Qishi).canBd1 && d.hero(H::Qishi).canBd2);
    EXPECT_EQ(d.hero(H::Qishi).hero_lv, 1);
    EXPECT_TRUE(d.hero(H::Fashi).unLock);
    // Fashi starts unlocked like Qishi but without the two canBd flags.
    EXPECT_FALSE(d.hero(H::Fashi).canBd1 || d.hero(H::Fashi).canBd2);
    EXPECT_FALSE(d.hero(H::Tianlong).unLock);
    // A locked hero already has its skill levels at 1, so unLock alone tells whether the player
    // owns it.
    EXPECT_EQ(d.hero(H::Tianlong).skill_3_lv, 1);
    EXPECT_EQ(d.scardMsg1.lv, 1);
    EXPECT_EQ(d.scardMsg2.lv, 0);
    EXPECT_EQ(d.scardMsg15.MaxLv, 10);
    EXPECT_EQ(d.scardMsg17.MaxLv, 20);
    // The highest level differs between cards: 10, 20 or 200 for the ones checked here.
    EXPECT_EQ(d.scardMsg19.MaxLv, 200);
    ASSERT_EQ(d.lsJobs.size(), 18u);
    ASSERT_EQ(d.lsScore.size(), 26u);
}

}  // namespace
