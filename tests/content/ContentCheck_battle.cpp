/*
 * Checks the perk, wave and level tables by working out which row ids must exist and reading them
 * one after another. Chapters and level counts come from chapters(), and both the wave and the
 * level check derive their row ids from them. Each check owns its problem list and lends it to its
 * CellReaders, so problems from several tables land in one list in reading order. A bad cell skips
 * what depends on it and the loop goes on, so one run shows many faults.
 */
#include <algorithm>
#include <set>

#include "CellReader.h"
#include "ContentCheck.h"
#include "core/ColumnsHero.h"
#include "core/ColumnsRound.h"
#include "core/CommonSet.h"
#include "core/GameEnums.h"

namespace {

using GT = GameData::GuaiType;

// The monster kinds that the wave director has a template for.
const std::set<GT> kCreatable = {
    GT::SlameHg,   GT::SlameHg_xiao, GT::SlameHg_big, GT::SlameHg_sup,   GT::SlameLv,     GT::SlameLv_xiao,
    GT::SlameLv_big, GT::SlameRed,   GT::SlameRed_xiao, GT::SlameRed_big, GT::SlameRed_sup, GT::zhizhu_xiao,
    GT::Bianfu,    GT::BianfuBig,    GT::BianfuTou,   GT::BianfuTu,      GT::FengMo,      GT::Danmu,
    GT::DanmuTou,  GT::FengJuRen,    GT::FengJuRen_dun, GT::Huoqiu,      GT::HuoqiuJu,    GT::HuoqiuHei,
    GT::RedChao,   GT::Zuandi,       GT::ZuandiLaser, GT::ZuandiGai,     GT::Sishen,      GT::SishenGu,
    GT::HuomoGong, GT::HuomoFire,    GT::HuomoXue,    GT::BossFenmo,     GT::BossZuandi};

// Kinds placed at their own birth point rather than in the formation.
const std::set<GT> kOwnPoint = {GT::BianfuTou, GT::RedChao, GT::BossFenmo, GT::BossZuandi};

// Whether a group of n monsters placed by the formation stays strictly inside
// the birth band (y from -3.2 to 3) for every centre the formation may draw.
bool formationFits(int n) {
    // The band is 6.2 high, so the step s is 0.62 and, before the spread factor f, one unit of k
    // is worth 0.31.
    const float y1 = -3.2f, y2 = 3.0f, s = (y2 - y1) * 0.1f;
    float f = 1.0f;
    int slots = n;
    // Small groups are tested on more slots than they have monsters, three for one and five for
    // two or three, and pass only if each of those slots fits. An n below 1 takes the second
    // branch and fits; waves() reports such amounts itself.
    if (n == 1) f = 2.2f, slots = 3;
    else if (n <= 3) f = 1.9f, slots = 5;
    else if (n <= 5) f = 1.4f;
    else if (n == 6) f = 1.2f;
    else if (n <= 8) f = 1.1f;
    // Three possible centres: -0.1, 0.086 and 0.272. Nine monsters reach up to 0.272 + 8 x 0.31 =
    // 2.752 and fit, while eleven reach 0.272 + 10 x 0.31 = 3.372 and leave the band.
    for (int r = 0; r < 3; ++r) {
        const float cy = (y1 + y2) / 2 + s * static_cast<float>(r) * 0.3f;
        for (int i = 0; i < slots; ++i) {
            // Slots alternate around the centre: i = 0, 1, 2, 3, 4 gives k = 0, -2, 2, -4, 4.
            const int k = i % 2 == 0 ? i : -(i + 1);
            const float y = cy + s * static_cast<float>(k) * 0.5f * f;
            if (!(y > y1 && y < y2)) return false;
        }
    }
    return true;
}

bool isBoss(GT kind) { return kind == GT::BossFenmo || kind == GT::BossZuandi; }

}  // namespace

ContentCheck::Problems ContentCheck::perks(const ContentTables& t) {
    Problems out;
    CellReader r(t.table("sanOneData"), "sanOneData", out);
    std::vector<int> ids = {101, 102, 103, 104, 105, 201, 202, 203, 204, 205, 206, 301, 302, 303, 304, 305};
    // Six families of six rows each, 110 to 115 up to 160 to 165, on top of the single ids above.
    for (int family = 110; family <= 160; family += 10)
        for (int lv = 0; lv <= 5; ++lv) ids.push_back(family + lv);
    for (int id : ids) {
        if (!r.row(id)) continue;
        r.chinese(id, GameData::zd_name);
        r.chinese(id, GameData::zd_show);
    }
    return out;
}

// The first wave row of a level supplies the wave count that the rest of the level is checked
// against, so without a usable count the level is skipped. Within a wave, entry i of the monster,
// amount and delay lists together describes one group.
ContentCheck::Problems ContentCheck::waves(const ContentTables& t) {
    Problems out;
    CellReader r(t.table("roundCfg"), "roundCfg", out);
    CellReader monsters(t.table("guaiData"), "guaiData", out);
    namespace G = GameData;
    for (const Chapter& ch : chapters()) {
        for (int lv = 1; lv <= ch.levels; ++lv) {
            // Chapter 2, level 3 starts at row 200301, and its wave 4 is row 200304.
            const int first = ch.scene * 100000 + lv * 100 + 1;
            std::optional<int> total = r.integer(first, G::zd_rd_allWave);
            if (!total) continue;
            // The row after the last wave must still belong to this level's hundred. With 98 waves
            // level 100101 looks at 100199; one wave more would look at 100200. An empty cell
            // reads as 0 and is rejected here too.
            if (*total < 1 || *total > 98) {
                r.problem(first, G::zd_rd_allWave, "a level needs 1 to 98 waves");
                continue;
            }
            if (ch.scene == 1 && lv == 1 && *total != 9)
                r.problem(first, G::zd_rd_allWave, "the scripted first battle runs 9 waves");
            if (t.table("roundCfg").hasRow(first + *total))
                r.problem(first + *total, G::zd_rd_allWave,
                          "wave row beyond the level's " + std::to_string(*total) + " waves");
            bool bossSeen = false;
            for (int w = 1; w <= *total; ++w) {
                const int row = first + w - 1;
                if (!r.row(row)) continue;
                if (std::optional<int> same = r.integer(row, G::zd_rd_allWave); same && *same != *total)
                    r.problem(row, G::zd_rd_allWave, "differs from the level's first wave");
                // Read just for the problem it may report; the value itself is not used.
                r.integer(row, G::zd_rd_zhenType);
                std::optional<std::string> mon = r.text(row, G::zd_rd_guaiTypes);
                std::optional<std::string> amt = r.text(row, G::zd_rd_guaiNums);
                std::optional<std::string> del = r.text(row, G::zd_rd_delay);
                if (!mon || !amt || !del) continue;
                const auto m = CommonSet::GetStrArray(*mon), a = CommonSet::GetStrArray(*amt),
                           d = CommonSet::GetStrArray(*del);
                // Lists of unequal length cannot be paired, and indexing all three by the monster
                // count could run past the end of a shorter one.
                if (m.size() != a.size() || m.size() != d.size()) {
                    r.problem(row, G::zd_rd_guaiTypes,
                              "lists of " + std::to_string(m.size()) + " monsters, " + std::to_string(a.size()) +
                                  " amounts and " + std::to_string(d.size()) + " delays");
                    continue;
                }
                for (std::size_t i = 0; i < m.size(); ++i) {
                    int num = 0, n = 0, delay = 0;
                    if (!ExcelTable::toInt(m[i], num) || !ExcelTable::toInt(a[i], n) || !ExcelTable::toInt(d[i], delay)) {
                        r.problem(row, G::zd_rd_guaiTypes, "entry " + std::to_string(i + 1) + " is not three whole numbers");
                        continue;
                    }
                    const GT kind = CommonSet::getGtByInt(num);
                    // A number the lookup does not know falls back to the yellow slime; only listed numbers are meant.
                    if (!kCreatable.count(kind) || (kind == GT::SlameHg && num != 8)) {
                        r.problem(row, G::zd_rd_guaiTypes, "monster number " + m[i] + " is not one a wave can create");
                        continue;
                    }
                    // This reader shares the problem list, so a kind without a guaiData row is
                    // reported among the wave problems.
                    monsters.row(CommonSet::getIdByGT(kind));
                    if (n < 1) r.problem(row, G::zd_rd_guaiNums, "a group needs at least one monster");
                    // Kinds with their own birth point are not spread over the formation, so their
                    // group size has no band limit.
                    if (!kOwnPoint.count(kind) && !formationFits(n))
                        r.problem(row, G::zd_rd_guaiNums, "a group of " + a[i] + " leaves the birth band");
                    if (delay < 0) r.problem(row, G::zd_rd_delay, "delays must not be negative");
                    if (isBoss(kind)) {
                        bossSeen = true;
                        const bool bossLevel = (ch.scene == 1 && lv == 25) || (ch.scene == 2 && lv == 35);
                        if (!bossLevel || w != *total)
                            r.problem(row, G::zd_rd_guaiTypes, "bosses belong to the last wave of a chapter");
                    }
                }
            }
            // The opposite of the check inside the loop: that one rejects a boss in the wrong
            // place, this one a final level without any. The problem is put on the last wave's
            // row, where the boss belongs.
            if (((ch.scene == 1 && lv == 25) || (ch.scene == 2 && lv == 35)) && !bossSeen)
                r.problem(first + *total - 1, G::zd_rd_guaiTypes, "the chapter's last level needs its boss");
        }
    }
    return out;
}

ContentCheck::Problems ContentCheck::levels(const ContentTables& t) {
    Problems out;
    CellReader r(t.table("roundData"), "roundData", out);
    namespace G = GameData;
    // Kept outside the chapter loop so that level 2001 is compared with the end of chapter 1.
    // Starting at 0 lets the first level pass any positive factor.
    float lastHp = 0, lastAtk = 0;
    for (const Chapter& ch : chapters()) {
        for (int lv = 1; lv <= ch.levels; ++lv) {
            const int row = ch.scene * 1000 + lv;
            if (!r.row(row)) continue;
            std::optional<float> hp = r.number(row, G::rdDt_hpPer);
            std::optional<float> atk = r.number(row, G::rdDt_gPer);
            for (const std::string& key : {G::rdDt_rd, G::rdDt_scene, G::rdDt_day, G::rdDt_mod}) r.integer(row, key);
            r.chinese(row, G::rdDt_scname);
            r.chinese(row, G::rdDt_gdShow);
            if (hp && *hp <= 0) r.problem(row, G::rdDt_hpPer, "life factor must be above 0");
            if (atk && *atk <= 0) r.problem(row, G::rdDt_gPer, "attack factor must be above 0");
            std::optional<int> gold = r.integer(row, G::rdDt_gold), gem = r.integer(row, G::rdDt_zuan);
            std::optional<int> type = r.integer(row, G::rdDt_good), num = r.integer(row, G::rdDt_gdNmId);
            // Stands after the reads above, so challenge rows still have their cells, names and
            // factors checked.
            if (ch.scene == 9) continue;  // challenge drops and strength are their own
            // The campaign grows harder level by level, chapter 2 going on from chapter 1's end.
            // A chapter's last level, its boss's, may set a life factor of its own.
            const bool bossLevel = lv == ch.levels;
            if (hp && atk) {
                if ((*hp < lastHp && !bossLevel) || *atk < lastAtk)
                    r.problem(row, G::rdDt_hpPer, "easier than the level before it");
                // A boss level's life factor is not carried on. With 3.0, then 5.0 for the boss,
                // the next chapter may open at 3.0. The attack factor has no such exception and is
                // compared and stored at each level.
                if (!bossLevel) lastHp = *hp;
                lastAtk = *atk;
            }
            if (gold && *gold <= 0) r.problem(row, G::rdDt_gold, "a level pays gold");
            if (gem && *gem <= 0) r.problem(row, G::rdDt_zuan, "a level pays diamonds");
            if (!type || !num) continue;
            // Without a first drop the list holds two goods, and the result screen pays only one or three.
            if (*type < 1 || *type > 5) {
                r.problem(row, G::rdDt_good, "a campaign level needs a first drop of type 1 to 5");
                continue;
            }
            // The type decides what the number means: a row of EquipsData for 2, a material id for
            // 3, a card id for 4, and an amount for 1 and 5.
            if (*type == 2) {
                CellReader eq(t.table("EquipsData"), "EquipsData", out);
                eq.row(*num);
            } else if (*type == 3 && (*num < 1 || *num > 14)) {
                r.problem(row, G::rdDt_gdNmId, "material ids are 1 to 14");
            } else if (*type == 4 && (*num < 1 || *num > 19)) {
                r.problem(row, G::rdDt_gdNmId, "card ids are 1 to 19");
            } else if ((*type == 1 || *type == 5) && *num <= 0) {
                r.problem(row, G::rdDt_gdNmId, "the drop needs an amount");
            }
        }
    }
    return out;
}
