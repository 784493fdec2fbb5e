// The sixteen configuration tables and their getters.
#include <array>
#include <string>

#include "core/CommonSet.h"
#include "core/ExcelData.h"
#include "core/HeroKind.h"
#include "core/SingtonData.h"

namespace {

// Loads the configuration tables and answers lookups in them by row id and column. A column is
// given by name or by a 1-based number; the numbered getters turn the number into a name through
// the key lists and then read the cell. Some getters first work out the row, as getSkillData does
// from hero, skill and level. LoadConfiguration has to run before the getters can find data. Text
// results are references, and this constant gives the numbered getters something lasting to refer
// to when no cell is read.
const std::string kEmpty;
const std::string kNoColumn;  // the key of the lookups that name no column

// Column by number (1-based); nullptr outside the list.
template <size_t N> const char* byNumber(const std::array<const char*, N>& keys, int which) {
    // Number 1 gives the first key; 0, negative numbers and numbers past the end give nullptr,
    // which callers must test before using it as a name.
    return which >= 1 && which <= static_cast<int>(N) ? keys[static_cast<size_t>(which - 1)] : nullptr;
}

// In this list and the ones below, the position is the number callers pass. Inserting a key in the
// middle shifts every later number, so new keys belong at the end.
constexpr std::array<const char*, 12> kRdKeys = {"round",    "scene",   "scene_name", "day",
                                                 "level_mode", "hp_add", "atk_add",  "drop_coin",
                                                 "drop_gem", "drop_type", "drop_number", "ming"};
constexpr std::array<const char*, 5> kStsKeys = {"name", "hero", "level", "show", "price"};
constexpr std::array<const char*, 6> kSkillKeys = {"name", "show_default", "show_up", "other", "cd", "per_damage"};
// getCardData with a level depends on these positions: 7 to 10 are the values that grow, and 13 to
// 18 are read by level band.
constexpr std::array<const char*, 24> kCardKeys = {
    "cardId",     "name",        "info",        "level",       "type",           "is_magic",
    "hp",         "atk",         "def",         "mag_def",     "atk_speed",      "speed",
    "levelup_hp", "levelup_atk", "levelup_mag", "levelup_def", "levelup_magdef", "costUp",
    "number",     "cost",        "cd",          "range",       "taunt",          "target"};
constexpr std::array<const char*, 6> kGuaiKeys = {"drop", "isMagic", "atk", "mag_atk", "hp", "speed"};
constexpr std::array<const char*, 5> kPaoKeys = {"jin1", "jin2", "jin3", "jin4", "jin5"};
constexpr std::array<const char*, 3> kQianKeys = {"djID", "name", "count"};
// The key "suit" stands at positions 6 and 15, so both numbers read the same column.
constexpr std::array<const char*, 15> kEquipKeys = {
    "equip_name", "type",     "quality",   "level",           "EngName",
    "suit",       "distribute", "effect1", "effect2",         "material1",
    "material_amount", "material2", "coin_cost", "material2_amount", "suit"};
constexpr std::array<const char*, 6> kShopDKeys = {"name", "show", "num", "pers", "zuan", "gold"};

}  // namespace

void SingtonData::LoadConfiguration() {
    // Each table is paired with the name it is loaded by. A swapped pair would still compile, and
    // the getters would then look in the wrong data.
    const std::pair<ExcelTable*, const char*> tables[] = {
        {&heroConfigDic, "heroData"},   {&stsDataDic, "stsData"},       {&skillDataDic, "skillData"},
        {&shopConfigDic, "shopConfig"}, {&languageConfigDic, "languageConfig"},
        {&sanOneDataDic, "sanOneData"}, {&roundCfgDic, "roundCfg"},     {&roundDataDic, "roundData"},
        {&guaiDataDic, "guaiData"},     {&kapaiDataDic, "kapaiData"},   {&CardDataDic, "CardData"},
        {&shopDayData, "shopDay"},      {&paoCfgDic, "paoCfg"},         {&qianDaoDic, "qianData"},
        {&EquipsDataDic, "EquipsData"}, {&UpGoldDataDic, "upGold"}};
    for (const auto& [table, name] : tables) ExcelData::LoadExcelFormCSV(name, *table);
}

int SingtonData::tableInt(const ExcelTable& table, int row, std::string_view key) const {
    return table.cellInt(row, key);
}

const std::string& SingtonData::getRdCfgData(int id, std::string_view key) const {
    return roundCfgDic.cell(id, key);
}

const std::string& SingtonData::getRdData(int id, std::string_view key) const { return roundDataDic.cell(id, key); }

// A number outside the list returns the empty text without touching the table, so the row id is
// not looked up either.
const std::string& SingtonData::getRdData(int id, int which) const {
    const char* key = byNumber(kRdKeys, which);
    return key ? roundDataDic.cell(id, key) : kEmpty;
}

const std::string& SingtonData::getSanOneData(int id, std::string_view key) const {
    return sanOneDataDic.cell(id, key);
}

const std::string& SingtonData::getStsData(int id, std::string_view key) const {
    // An id ending in 0 reads the row after it: 20 becomes 21, while 25 stays 25. The numbered
    // overload comes through here too, so both follow the same rule.
    return stsDataDic.cell(id % 10 == 0 ? id + 1 : id, key);
}

const std::string& SingtonData::getStsData(int id, int which) const {
    const char* key = byNumber(kStsKeys, which);
    return key ? getStsData(id, std::string_view(key)) : kEmpty;
}

int SingtonData::skillBase(GameData::HeroType ht) {
    const HeroKind* k = heroKind(ht);
    // Base row for skill lookups; kinds not in the hero list share base 1000.
    return k ? k->skillRow : 1000;
}

const std::string& SingtonData::getSkillData(GameData::HeroType ht, int sk_lv, int sk_type,
                                             std::string_view key) const {
    // Each skill type takes seven rows, one per level. With base 1000, type 1 at level 3 reads row
    // 1010. Levels must stay within 1 to 7: level 8 of type 0 would land on row 1008, which is
    // level 1 of type 1. keepSavedValuesInRange holds saved skill levels to that range.
    return skillDataDic.cell(skillBase(ht) + 7 * sk_type + sk_lv, key);
}

const std::string& SingtonData::getSkillData(GameData::HeroType ht, int sk_lv, int sk_type, int which) const {
    const char* key = byNumber(kSkillKeys, which);
    return key ? getSkillData(ht, sk_lv, sk_type, std::string_view(key)) : kEmpty;
}

const std::string& SingtonData::getCardData(int id, std::string_view key) const { return CardDataDic.cell(id, key); }

// Gives the statistics code the name behind a number. The result is nullptr for an unknown number,
// which getCardData with a level turns into an empty text.
const char* SingtonData::cardColumn(int which) { return byNumber(kCardKeys, which); }

const std::string& SingtonData::getCardData(int id, int which) const {
    const char* key = byNumber(kCardKeys, which);
    return key ? CardDataDic.cell(id, key) : kEmpty;
}

const std::string& SingtonData::getGuaiData(int id, std::string_view key) const { return guaiDataDic.cell(id, key); }

const std::string& SingtonData::getGuaiData(int id, int which) const {
    const char* key = byNumber(kGuaiKeys, which);
    // Here an unknown number still goes to the table, with an empty key, so the table decides what
    // a missing column gives. The numbered getters for paoCfg, qianData, EquipsData and shopDay do
    // the same, unlike those that return kEmpty.
    return guaiDataDic.cell(id, key ? std::string_view(key) : kNoColumn);
}

const std::string& SingtonData::getPaoData(int id, std::string_view key) const { return paoCfgDic.cell(id, key); }

const std::string& SingtonData::getPaoData(int id, int which) const {
    const char* key = byNumber(kPaoKeys, which);
    return paoCfgDic.cell(id, key ? std::string_view(key) : kNoColumn);
}

const std::string& SingtonData::getQianData(int id, std::string_view key) const { return qianDaoDic.cell(id, key); }

const std::string& SingtonData::getQianData(int id, int which) const {
    const char* key = byNumber(kQianKeys, which);
    return qianDaoDic.cell(id, key ? std::string_view(key) : kNoColumn);
}

const std::string& SingtonData::getEquipData(int id, std::string_view key) const {
    return EquipsDataDic.cell(id, key);
}

const std::string& SingtonData::getEquipData(int id, int which) const {
    const char* key = byNumber(kEquipKeys, which);
    return EquipsDataDic.cell(id, key ? std::string_view(key) : kNoColumn);
}

const std::string& SingtonData::getShopDData(int id, std::string_view key) const { return shopDayData.cell(id, key); }

const std::string& SingtonData::getShopDData(int id, int which) const {
    const char* key = byNumber(kShopDKeys, which);
    return shopDayData.cell(id, key ? std::string_view(key) : kNoColumn);
}

// The level itself is the row id, with no bands.
int SingtonData::getUpGold(int lv) const { return tableInt(UpGoldDataDic, lv, "gold"); }

// The gold amount selects one row through paoID. The five values come out in reverse column order,
// so index 0 holds jin5 and index 4 holds jin1; callers that use an index depend on this order.
std::vector<int> SingtonData::lsPao(int gold) const {
    const int row = CommonSet::paoID(gold);
    std::vector<int> out;
    for (const char* key : {"jin5", "jin4", "jin3", "jin2", "jin1"}) out.push_back(tableInt(paoCfgDic, row, key));
    return out;
}
