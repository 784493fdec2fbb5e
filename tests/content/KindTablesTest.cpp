// The kind tables against the shipped tables: every monster row and card id
// the content lists has exactly one row in the code, and the rows agree with
// what the content says of them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "ContentTables.h"
#include "combat/MonsterTemplates.h"
#include "core/CardKind.h"
#include "core/CommonSet.h"
#include "core/GuaiNumbers.h"

namespace {

using G = GameData::GuaiType;

const ContentTables& shipped() {
    static const ContentTables t = ContentTables::loadShipped();
    return t;
}

bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The ids of a table's data rows (the header lines are not rows).
std::vector<int> ids(const ExcelTable& table) {
    std::vector<int> out;
    for (const std::string& id : table.rowIds()) {
        int n = 0;
        if (ExcelTable::toInt(id, n)) out.push_back(n);
    }
    return out;
}

TEST(MonsterNumbers, EveryGuaiDataRowBelongsToOneKind) {
    const ExcelTable& table = shipped().table("guaiData");
    const std::vector<int> rows = ids(table);
    ASSERT_GT(rows.size(), 30u);
    for (int row : rows) {
        if (row == 0) continue;  // the empty row
        int owners = 0;
        for (const GuaiNumbers& k : guaiNumbers())
            if (k.row == row) {
                ++owners;
                EXPECT_EQ(CommonSet::getIdByGT(k.kind), row) << guaiKindName(k.kind);
            }
        EXPECT_EQ(owners, 1) << "guaiData row " << row;
    }
    for (const GuaiNumbers& k : guaiNumbers())
        if (k.row != 0) {
            EXPECT_TRUE(table.hasRow(k.row)) << guaiKindName(k.kind) << " row " << k.row;
        }
}

TEST(MonsterNumbers, WaveNumbersCallTheKindOfThatRow) {
    // A wave number is the row of the kind it calls, but for 51 (the green slime king;
    // row 51 is the driller clone, which no wave calls).
    std::set<int> waves;
    for (const GuaiNumbers& k : guaiNumbers()) {
        if (k.wave == 0) continue;
        EXPECT_TRUE(waves.insert(k.wave).second) << "wave number " << k.wave << " twice";
        EXPECT_EQ(CommonSet::getGtByInt(k.wave), k.kind) << k.wave;
        if (k.wave != 51) {
            EXPECT_EQ(k.row, k.wave) << guaiKindName(k.kind);
        }
    }
    EXPECT_EQ(CommonSet::getGtByInt(51), G::SlameLv_sup);
    EXPECT_EQ(CommonSet::getIdByGT(G::ZuandiGai), 51);
    EXPECT_EQ(CommonSet::getIdByGT(G::SlameLv_sup), 8);
}

TEST(MonsterNumbers, RowNamesMatchTheKindNames) {
    // Fragments of the kinds' names and of the content's names for the same thing.
    const std::pair<const char*, const char*> families[] = {
        {"Slame", "史莱姆"}, {"Bianfu", "蝙蝠"}, {"Huoqiu", "火球"}, {"Zuandi", "钻地"}, {"Sishen", "死神"},
        {"Danmu", "弹幕"},   {"JuRen", "巨人"},  {"zhizhu", "蜘蛛"}, {"Chao", "巢穴"},   {"Huomo", "魔"},
        {"Fly", "飞虫"},     {"FengMo", "封魔"}};
    const std::pair<const char*, const char*> colours[] = {{"Hg", "黄"}, {"Lv", "绿"}, {"Red", "红"}, {"Lan", "蓝"}};
    const ExcelTable& table = shipped().table("guaiData");
    for (const GuaiNumbers& k : guaiNumbers()) {
        if (k.row == 0) continue;
        const std::string kind = guaiKindName(k.kind);
        const std::string& name = table.cell(k.row, "name");
        for (auto [ours, theirs] : families) {
            if (has(kind, ours)) {
                EXPECT_TRUE(has(name, theirs)) << kind << " reads row " << k.row << " " << name;
            }
        }
        if (has(kind, "Slame")) {
            for (auto [ours, theirs] : colours) EXPECT_EQ(has(kind, ours), has(name, theirs)) << kind << " " << name;
        }
        EXPECT_EQ(has(kind, "_xiao"), name.rfind("小", 0) == 0) << kind << " " << name;
        EXPECT_EQ(has(kind, "Boss"), table.cellInt(k.row, "type") == 8) << kind << " " << name;
    }
}

TEST(CardKinds, EveryCardOfTheContentHasARowOfItsType) {
    const ExcelTable& table = shipped().table("CardData");
    std::set<int> cards;
    for (const std::string& id : table.rowIds()) {
        const int card = table.cellInt(id, "cardId");
        if (card == 0) continue;
        cards.insert(card);
        const std::string& type = table.cell(id, "type");
        const GameData::CardType want = type == "防御塔" ? GameData::CardType::tower
                                        : type == "法术" || type == "陷阱" ? GameData::CardType::fashu
                                                                             : GameData::CardType::bing;
        const CardKind* k = cardKind(card);
        ASSERT_NE(k, nullptr) << "card " << card;
        EXPECT_EQ(k->type, want) << "card " << card << " " << type;
        EXPECT_EQ(CommonSet::cardType(card), want) << "card " << card;
    }
    ASSERT_EQ(cards.size(), cardKinds().size());
    std::set<GameData::HeroType> soldiers;
    std::set<GameData::TowerType> towers;
    for (const CardKind& k : cardKinds()) {
        EXPECT_TRUE(cards.count(k.id)) << "card " << k.id << " is not in CardData";
        // A soldier card calls a soldier of its own, which leads back to the card.
        EXPECT_EQ(k.type == GameData::CardType::bing, k.soldier != GameData::HeroType::Nobody) << k.id;
        if (k.soldier != GameData::HeroType::Nobody) {
            EXPECT_TRUE(soldiers.insert(k.soldier).second) << k.id;
            EXPECT_EQ(CommonSet::getIdByKapai(k.soldier), k.id);
            EXPECT_EQ(CommonSet::getKpByID(k.id), k.soldier);
        }
        EXPECT_EQ(k.type == GameData::CardType::tower, k.tower != GameData::TowerType::noting) << k.id;
        if (k.tower != GameData::TowerType::noting) {
            EXPECT_TRUE(towers.insert(k.tower).second) << k.id;
        }
    }
}

}  // namespace
