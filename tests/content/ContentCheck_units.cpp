/*
 * Checks the tables of heroes, relics, skills, monsters and cards. Each check rebuilds the row ids
 * from a kind, a level or a band and reads the cells through a CellReader that fills its problem
 * list. For heroes and cards it also computes the value at one level after another, to show that a
 * level-up does not make a unit weaker. The two curves count their growth steps differently, so
 * their formulas are not interchangeable.
 */
#include <array>
#include <utility>

#include "CellReader.h"
#include "ContentCheck.h"
#include "core/ColumnsCard.h"
#include "core/ColumnsHero.h"
#include "core/ColumnsRound.h"
#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/TextsNames.h"

namespace {

using HT = GameData::HeroType;

// Where a kind's rows begin in heroData, and whether its attack curve is read from the magic or
// the physical columns.
struct HeroRows {
    HT kind;
    int base;
    bool magic;
};

// heroData rows of each kind: consecutive bands of 30 levels from a base row.
const std::array<HeroRows, 11> kHeroRows = {{{HT::Qishi, 1, false},
                                              {HT::Dilong, 11, false},
                                              {HT::Tianlong, 21, true},
                                              {HT::Jujishou, 31, false},
                                              {HT::Fashi, 41, true},
                                              {HT::Cike, 51, true},
                                              {HT::Yuangu, 61, false},
                                              {HT::Guiwu, 71, false},
                                              {HT::Zhongjian, 81, false},
                                              {HT::Tiejuren, 91, false},
                                              {HT::Molong, 101, false}}};

// A hero value at a level: the band row's value, plus the growth steps past the band start.
std::optional<int> heroValue(CellReader& r, int base, int level, const std::string& key, const std::string& addKey) {
    // Band 0 covers levels 1 to 29, band 1 levels 30 to 59 and so on. Level 45 of a kind with base
    // 1 reads row 2 and adds 15 growth steps.
    const int row = base + level / 30;
    std::optional<int> v = r.integer(row, key);
    if (!v) return std::nullopt;
    // Level 1 and the first level of a band take the row's value as it stands, and the growth cell
    // is not read. Level 2 already adds two steps, since steps are level % 30.
    if (level == 1 || level % 30 == 0) return v;
    std::optional<int> add = r.integer(row, addKey);
    if (!add) return std::nullopt;
    return *v + (level % 30) * *add;
}

}  // namespace

ContentCheck::Problems ContentCheck::heroes(const ContentTables& t) {
    Problems out;
    CellReader r(t.table("heroData"), "heroData", out);
    namespace G = GameData;
    const std::vector<std::string> ints = {G::zd_life, G::zd_life_add, G::zd_wg, G::zd_mg, G::zd_wg_add, G::zd_mg_add,
                                           G::zd_wf, G::zd_wf_add, G::zd_mf, G::zd_mf_add, G::zd_star_hp_add,
                                           G::zd_star_wg_add, G::zd_star_mg_add, G::zd_star_wf_add, G::zd_star_mf_add,
                                           G::zd_bj, G::zd_sb, G::zd_sped, G::zd_focusMax};
    for (const HeroRows& h : kHeroRows) {
        // Level 200 reads band 6 and its next band 7.
        for (int row = h.base; row <= h.base + 7; ++row) {
            if (!r.row(row)) continue;
            // The values are dropped; the reads report cells that are missing or not whole
            // numbers.
            for (const std::string& key : ints) r.integer(row, key);
            r.chinese(row, G::zd_name);
            std::optional<float> atkSpeed = r.number(row, G::zd_Atksped);
            if (atkSpeed && *atkSpeed <= 0) r.problem(row, G::zd_Atksped, "attack interval must be above 0");
            std::optional<std::string> air = r.text(row, G::zd_isAir);
            if (air && *air != "0" && *air != "1") r.problem(row, G::zd_isAir, "must be 0 or 1");
        }
        // A rising curve: no level below 200 is weaker than the one before it.
        const std::string atk = h.magic ? G::zd_mg : G::zd_wg;
        const std::string atkAdd = h.magic ? G::zd_mg_add : G::zd_wg_add;
        for (const auto& [key, add] : {std::pair{G::zd_life, G::zd_life_add}, std::pair{atk, atkAdd}}) {
            // A drop can show where the band changes. With 100 and a growth of 10, level 29 has
            // 390, so the next row must hold at least 390 for level 30.
            std::optional<int> last = heroValue(r, h.base, 1, key, add);
            // An unreadable value leaves last empty and ends this curve, as there is nothing left
            // to compare with.
            for (int lv = 2; lv < 200 && last; ++lv) {
                std::optional<int> now = heroValue(r, h.base, lv, key, add);
                if (now && *now < *last)
                    r.problem(h.base + lv / 30, key,
                              "level " + std::to_string(lv) + " is weaker than level " + std::to_string(lv - 1));
                last = now;
            }
        }
    }
    CellReader g(t.table("upGold"), "upGold", out);
    int last = 0;
    for (int lv = 1; lv <= 200; ++lv) {
        std::optional<int> gold = g.integer(lv, "gold");
        if (!gold) continue;
        // Equal prices in a row are accepted; just a fall or a price of 0 or less is reported.
        if (*gold <= 0 || *gold < last) g.problem(lv, "gold", "prices must be positive and never fall");
        // Stored even after a fall, so 500, 50, 60 gives one problem, not one for each later level
        // below 500.
        last = *gold;
    }
    return out;
}

ContentCheck::Problems ContentCheck::relics(const ContentTables& t) {
    Problems out;
    CellReader r(t.table("stsData"), "stsData", out);
    // Row = relic level + the hero's offset; a multiple of 10 reads the next row.
    for (int offset : {0, 10, 20, 30, 40, 60, 70, 80, 90, 100}) {
        for (int lv = 0; lv <= 6; ++lv) {
            int row = offset + lv;
            // Level 0 shares the row of level 1: offset 20 gives row 20, which becomes 21. A fault
            // in that row is therefore reported twice.
            if (row % 10 == 0) row += 1;
            if (!r.row(row)) continue;
            r.chinese(row, GameData::sts_zd_show);
            std::optional<int> price = r.integer(row, GameData::sts_zd_pric);
            // Level 6 is the last one, with no upgrade to pay for, so its price may be 0.
            if (price && lv < 6 && *price <= 0) r.problem(row, GameData::sts_zd_pric, "an upgrade needs a price");
        }
    }
    return out;
}

ContentCheck::Problems ContentCheck::skills(const ContentTables& t) {
    Problems out;
    CellReader r(t.table("skillData"), "skillData", out);
    namespace G = GameData;
    // A kind with a name list must match it exactly, in the order of its three skills. With a null
    // list the name just has to hold Chinese characters.
    const std::vector<std::pair<HT, const std::array<std::string, 3>*>> named = {
        {HT::Qishi, &G::skName1},     {HT::Tianlong, &G::skName2}, {HT::Dilong, &G::skName3},
        {HT::Zhongjian, &G::skName4}, {HT::Cike, &G::skName5},     {HT::Guiwu, &G::skName6},
        {HT::Tiejuren, &G::skName7},  {HT::Yuangu, &G::skName8},   {HT::Fashi, &G::skName9},
        {HT::Jujishou, &G::skName10}, {HT::Molong, nullptr},       {HT::Xiaolong, nullptr}};
    const std::array<std::pair<HT, int>, 11> bases = {{{HT::Xiaolong, 1000},
                                                       {HT::Tianlong, 1100},
                                                       {HT::Dilong, 1200},
                                                       {HT::Zhongjian, 1300},
                                                       {HT::Cike, 1400},
                                                       {HT::Guiwu, 1500},
                                                       {HT::Tiejuren, 1600},
                                                       {HT::Yuangu, 1700},
                                                       {HT::Fashi, 1800},
                                                       {HT::Jujishou, 1900},
                                                       {HT::Molong, 2000}}};
    // Qishi has no entry in bases and falls back to 1000, the same rows as Xiaolong. Those rows
    // are checked twice, once against the names of Qishi and once without a list.
    auto baseOf = [&](HT ht) {
        for (const auto& [kind, base] : bases)
            if (kind == ht) return base;
        return 1000;  // every other kind, the knight included
    };
    for (const auto& [ht, names] : named) {
        const int base = baseOf(ht);
        for (int type = 0; type < 3; ++type) {
            for (int lv = 1; lv <= 7; ++lv) {
                // Seven levels for each of three skills in one run of rows. Tianlong's third skill
                // at level 3 is 1100 + 7 x 2 + 3 = 1117.
                const int row = base + 7 * type + lv;
                if (!r.row(row)) continue;
                r.chinese(row, G::sk_zd_show_df);
                r.chinese(row, G::sk_zd_show_up);
                std::optional<float> cd = r.number(row, G::sk_zd_cd);
                // An empty cell reads as 0, so a cool-down left blank is reported here; the same
                // goes for the damage factor below.
                if (cd && *cd <= 0) r.problem(row, G::sk_zd_cd, "cool-down must be above 0");
                std::optional<float> per = r.number(row, G::sk_zd_xishu);
                if (per && *per <= 0) r.problem(row, G::sk_zd_xishu, "damage factor must be above 0");
                std::optional<std::string> name = r.text(row, G::sk_zd_name);
                if (!name) continue;
                if (names && *name != (*names)[static_cast<std::size_t>(type)])
                    r.problem(row, G::sk_zd_name, "\"" + *name + "\" differs from the skill's icon name");
                else if (!CellReader::hasNonAscii(*name))
                    r.problem(row, G::sk_zd_name, "not a Chinese name");
            }
        }
    }
    return out;
}

ContentCheck::Problems ContentCheck::monsters(const ContentTables& t) {
    Problems out;
    CellReader r(t.table("guaiData"), "guaiData", out);
    namespace G = GameData;
    // Goes through the enum by number up to BossZuandi, so a kind numbered after it needs this
    // bound moved.
    for (int kind = 0; kind <= static_cast<int>(G::GuaiType::BossZuandi); ++kind) {
        const int row = CommonSet::getIdByGT(static_cast<G::GuaiType>(kind));
        if (!r.row(row)) continue;
        // Speed, attacks and drop may be 0, which is also what an empty cell gives. Life is
        // stricter below, so a blank life cell is a problem.
        for (const std::string& key : {G::zd_gw_ifMo, G::zd_gw_speed, G::zd_gw_gong, G::zd_gw_mogong, G::zd_gw_drop})
            if (std::optional<int> v = r.integer(row, key); v && *v < 0) r.problem(row, key, "must not be negative");
        if (std::optional<int> hp = r.integer(row, G::zd_gw_hp); hp && *hp <= 0)
            r.problem(row, G::zd_gw_hp, "life must be above 0");
    }
    return out;
}

ContentCheck::Problems ContentCheck::cards(const ContentTables& t) {
    Problems out;
    CellReader r(t.table("CardData"), "CardData", out);
    namespace G = GameData;
    for (int id = 1; id <= 19; ++id) {
        // Ids 1 to 10 have six level bands, rows id * 100 to id * 100 + 5; ids 11 to 19 have one
        // row. Card 3 in band 2 is row 302.
        const int bands = id <= 10 ? 6 : 1;
        for (int b = 0; b < bands; ++b) {
            const int row = id * 100 + b;
            if (!r.row(row)) continue;
            r.chinese(row, G::zd_cd_name);
            r.chinese(row, G::zd_cd_inf);
            r.chinese(row, G::zd_cd_tar);
            for (const std::string& key : {G::zd_cd_hp, G::zd_cd_atk, G::zd_cd_wf, G::zd_cd_mf, G::zd_cd_speed,
                                           G::zd_cd_add_hp, G::zd_cd_add_wg, G::zd_cd_add_mg, G::zd_cd_add_wf,
                                           G::zd_cd_add_mf, G::zd_cd_cd, G::zd_cd_focus})
                r.integer(row, key);
            r.number(row, G::zd_cd_atkSpeed);
            if (std::optional<int> up = r.integer(row, G::zd_cd_add_Cost); up && *up <= 0)
                r.problem(row, G::zd_cd_add_Cost, "a level needs shards");
            if (std::optional<int> cost = r.integer(row, G::zd_cd_costZh); cost && *cost <= 0)
                r.problem(row, G::zd_cd_costZh, "a card needs a price");
            std::optional<std::string> magic = r.text(row, G::zd_cd_ifMo);
            if (magic && *magic != "是" && *magic != "否") r.problem(row, G::zd_cd_ifMo, "must be 是 or 否");
        }
        if (id > 10) continue;
        // Soldiers and towers grow with their level: no level weaker than the one before it.
        for (const auto& [key, add] : {std::pair{G::zd_cd_hp, G::zd_cd_add_hp}, std::pair{G::zd_cd_atk, G::zd_cd_add_wg}}) {
            // Starts below 0 so that level 1 passes with any value from 0 up.
            int last = -1;
            for (int lv = 1; lv <= 200; ++lv) {
                // Bands are 30 levels wide up to level 149; the sixth, band 5, takes in everything
                // from 150 to 200.
                const int band = lv < 150 ? lv / 30 : 5;
                // Steps past the start of the band. Band 0 starts at level 1, hence the extra -1:
                // level 1 has 0 steps, level 29 has 28, level 30 has 0 again, level 45 has 15 and
                // level 200 has 50.
                const int steps = lv >= 150 ? lv - 150 : (lv < 30 ? lv % 30 - 1 : lv % 30);
                std::optional<int> v = r.integer(id * 100 + band, key);
                std::optional<int> a = r.integer(id * 100 + band, add);
                // Leaves the curve at the first unreadable cell; going on would report the same
                // cell again for the other levels of its band.
                if (!v || !a) break;
                const int now = *v + steps * *a;
                if (now < last)
                    r.problem(id * 100 + band, key,
                              "level " + std::to_string(lv) + " is weaker than level " + std::to_string(lv - 1));
                last = now;
            }
        }
    }
    return out;
}
