/*
 * Checks the raw text and the column keys of the tables and runs the whole set of checks in order.
 * The format check works on the file text, byte by byte and then line by line, while the column
 * check asks the parsed tables. Both pass over a table with no content, since loading already
 * accounts for it. The chapter list that the wave and level checks walk is kept here too.
 */
#include <map>

#include "ContentCheck.h"
#include "core/ColumnsCard.h"
#include "core/ColumnsHero.h"
#include "core/ColumnsRound.h"
#include "core/ColumnsShop.h"

namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is malformed.
std::size_t utf8Length(const std::string& s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The leading bits of the first byte give the length. 0xE6 shifted right by 4 is 0xE, so it
    // opens a three-byte sequence. A byte of the form 10xxxxxx cannot start one and gives 0.
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the text is malformed; this test also keeps the loop below
    // inside the string.
    if (n == 0 || i + n > s.size()) return 0;
    // Each following byte must have the form 10xxxxxx, as 0xB3 does: shifted right by 6 it is 2.
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return 0;
    return n;
}

// Cells are commas plus one, so an empty line counts as one cell, and a comma inside quotes would
// count as a separator.
std::size_t countCells(const std::string& line) {
    std::size_t n = 1;
    for (char c : line) n += c == ',';
    return n;
}

}  // namespace

const std::vector<ContentCheck::Chapter>& ContentCheck::chapters() {
    // The order matters to levels(), which carries the difficulty of chapter 1 into chapter 2.
    // Chapter 9 holds the challenge levels.
    static const std::vector<Chapter> all = {{1, 25}, {2, 35}, {9, 4}};
    return all;
}

ContentCheck::Problems ContentCheck::format(const ContentTables& t) {
    Problems out;
    for (const std::string& name : ContentTables::names()) {
        const std::string& s = t.text(name);
        if (s.empty()) continue;  // reported as a load problem
        // rfind with position 0 can match just at the start, so it tests the prefix without
        // searching the text.
        if (s.rfind("\xEF\xBB\xBF", 0) == 0) out.push_back(name + ": starts with a byte order mark");
        if (s.back() != '\n') out.push_back(name + ": the last line has no line feed");
        if (s.find('\r') != std::string::npos) out.push_back(name + ": holds carriage returns");
        for (std::size_t i = 0; i < s.size();) {
            std::size_t n = utf8Length(s, i);
            if (n == 0) {
                out.push_back(name + ": byte " + std::to_string(i) + " is not UTF-8");
                // After a malformed byte the start of the next character is unknown, so the scan
                // stops with one problem instead of one for each byte that follows.
                break;
            }
            i += n;
        }
        std::size_t line = 0, start = 0, keys = 0;
        while (start < s.size()) {
            std::size_t end = s.find('\n', start);
            // A last line without a line feed is still counted and checked. start then moves past
            // the end and the loop finishes.
            if (end == std::string::npos) end = s.size();
            const std::string text = s.substr(start, end - start);
            ++line;
            if (line == 1) {
                // The first line holds the column keys and sets the cell count for the lines after
                // it.
                keys = countCells(text);
            } else if (countCells(text) != keys) {
                out.push_back(name + " line " + std::to_string(line) + ": " + std::to_string(countCells(text)) +
                              " cells for " + std::to_string(keys) + " column keys");
            }
            start = end + 1;
        }
        // Data begins on the fourth line, below three heading lines, so fewer than four lines
        // means an empty table.
        if (line < 4) out.push_back(name + ": no data line");
    }
    return out;
}

ContentCheck::Problems ContentCheck::columns(const ContentTables& t) {
    namespace G = GameData;
    // The map sorts by table name, so problems come out alphabetically, not in the order written
    // here. Tables listed with just "ID" have no other column checked.
    const std::map<std::string, std::vector<std::string>> keys = {
        {"heroData",
         {G::zd_ID, G::zd_name, G::zd_life, G::zd_life_add, G::zd_wg, G::zd_mg, G::zd_wg_add, G::zd_mg_add, G::zd_wf,
          G::zd_wf_add, G::zd_mf, G::zd_mf_add, G::zd_star_hp_add, G::zd_star_wg_add, G::zd_star_mg_add,
          G::zd_star_wf_add, G::zd_star_mf_add, G::zd_bj, G::zd_sb, G::zd_sped, G::zd_Atksped, G::zd_focusMax,
          G::zd_isAir}},
        {"stsData", {"ID", G::sts_zd_name, G::sts_zd_hero, G::sts_zd_level, G::sts_zd_show, G::sts_zd_pric}},
        {"skillData",
         {G::sk_zd_id, G::sk_zd_lv, G::sk_zd_shuo, G::sk_zd_name, G::sk_zd_show_df, G::sk_zd_show_up, G::sk_zd_cd,
          G::sk_zd_other, G::sk_zd_xishu}},
        {"shopConfig", {"ID"}},
        {"languageConfig", {"ID"}},
        {"sanOneData", {"ID", G::zd_name, G::zd_show}},
        {"roundCfg", {"ID", G::zd_rd_allWave, G::zd_rd_guaiTypes, G::zd_rd_guaiNums, G::zd_rd_zhenType, G::zd_rd_delay}},
        {"roundData",
         {G::rdDt_id, G::rdDt_rd, G::rdDt_scene, G::rdDt_scname, G::rdDt_day, G::rdDt_mod, G::rdDt_hpPer, G::rdDt_gPer,
          G::rdDt_gold, G::rdDt_zuan, G::rdDt_good, G::rdDt_gdNmId, G::rdDt_gdShow}},
        {"guaiData", {"ID", G::zd_gw_ifMo, G::zd_gw_speed, G::zd_gw_hp, G::zd_gw_gong, G::zd_gw_mogong, G::zd_gw_drop}},
        {"kapaiData", {"ID", G::zd_kp_name, G::zd_kp_lv, G::zd_kp_type, G::zd_kp_cost, G::zd_kp_hp, G::zd_kp_atk}},
        {"CardData",
         {"ID", G::zd_cd_id, G::zd_cd_name, G::zd_cd_inf, G::zd_cd_lv, G::zd_cd_type, G::zd_cd_ifMo, G::zd_cd_hp,
          G::zd_cd_atk, G::zd_cd_wf, G::zd_cd_mf, G::zd_cd_atkSpeed, G::zd_cd_speed, G::zd_cd_add_hp, G::zd_cd_add_wg,
          G::zd_cd_add_mg, G::zd_cd_add_wf, G::zd_cd_add_mf, G::zd_cd_add_Cost, G::zd_cd_numPer, G::zd_cd_costZh,
          G::zd_cd_cd, G::zd_cd_rang, G::zd_cd_focus, G::zd_cd_tar}},
        {"shopDay", {"ID", G::spd_name, G::spd_show, G::spd_num, G::spd_per, G::spd_zuan, G::spd_gold}},
        {"paoCfg", {"ID", G::zd_qp_j5, G::zd_qp_j4, G::zd_qp_j3, G::zd_qp_j2, G::zd_qp_j1}},
        {"qianData", {"ID", "djID", "name", "count"}},
        {"EquipsData",
         {"ID", G::zd_eq_name, G::zd_eq_type, G::zd_eq_qs, G::zd_eq_lv, G::zd_eq_Ename, G::zd_eq_ifSuit, G::zd_eq_InsTp,
          G::zd_eq_Ins1, G::zd_eq_Ins2, G::zd_eq_Cai1, G::zd_eq_Cai1_num, G::zd_eq_Cai2, G::zd_eq_Cai2_num,
          G::zd_eq_GoldNum, G::zd_eq_suit}},
        {"upGold", {"ID", "gold"}},
    };
    Problems out;
    for (const auto& [name, list] : keys) {
        const ExcelTable& table = t.table(name);
        // An empty table has no columns, and without this skip each key would be reported as
        // missing.
        if (table.empty()) continue;
        for (const std::string& key : list)
            if (!table.hasColumn(key)) out.push_back(name + " column " + key + ": missing");
    }
    return out;
}

ContentCheck::Problems ContentCheck::all(const ContentTables& t) {
    Problems out = t.loadProblems();
    // The order of this list is the order of the report. A new check runs as part of all() once it
    // is added here.
    for (auto check : {&format, &columns, &heroes, &relics, &skills, &perks, &monsters, &waves, &levels, &cards,
                       &equipment, &lobby}) {
        Problems p = check(t);
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}
