/*
 * Checks the equipment table and the three lobby tables against the rules by which they are used.
 * Equipment is checked piece by piece, with recipes followed back to the row of the piece they
 * consume. The lobby check tries the possible gold amounts through CommonSet::paoID, then walks
 * the sign-in days and the daily goods.
 */
#include <set>

#include "CellReader.h"
#include "ContentCheck.h"
#include "core/ColumnsShop.h"
#include "core/CommonSet.h"
#include "core/GameEnums.h"

ContentCheck::Problems ContentCheck::equipment(const ContentTables& t) {
    Problems out;
    CellReader r(t.table("EquipsData"), "EquipsData", out);
    namespace G = GameData;
    // These ids start the recipe chains: they must have no input piece, and the recipe rules below
    // are skipped for them.
    const std::set<int> basePieces = {1, 2, 35, 52};
    for (int id = 1; id <= 68; ++id) {
        if (!r.row(id)) continue;
        r.chinese(id, G::zd_eq_name);
        for (const std::string& key : {G::zd_eq_qs, G::zd_eq_lv, G::zd_eq_Ins1, G::zd_eq_Ins2, G::zd_eq_GoldNum})
            if (std::optional<int> v = r.integer(id, key); v && *v < 0) r.problem(id, key, "must not be negative");
        const G::EquipType type = CommonSet::equipType(id);
        if (type == G::EquipType::wuqi) {
            // The forge shows the magic suit line only for a "法术攻击" weapon; even ids are magic weapons.
            std::optional<std::string> dist = r.text(id, G::zd_eq_InsTp);
            const std::string want = id % 2 == 0 ? "法术攻击" : "物理攻击";
            if (dist && *dist != want) r.problem(id, G::zd_eq_InsTp, "a weapon of this id reads \"" + want + "\"");
        }
        std::optional<int> input = r.integer(id, G::zd_eq_Cai1), inputs = r.integer(id, G::zd_eq_Cai1_num);
        std::optional<int> mat = r.integer(id, G::zd_eq_Cai2), mats = r.integer(id, G::zd_eq_Cai2_num);
        if (!input || !inputs || !mat || !mats) continue;
        if (basePieces.count(id)) {
            if (*input != 0) r.problem(id, G::zd_eq_Cai1, "a base piece has no recipe");
            continue;
        }
        // The range is tested first, so equipType is asked just about ids from 1 to id - 1.
        // Requiring a lower id also rules out recipe loops. For weapons the parity must match, so
        // an even, magic weapon is forged from an even one.
        if (*input < 1 || *input >= id || CommonSet::equipType(*input) != type ||
            (type == G::EquipType::wuqi && *input % 2 != id % 2)) {
            r.problem(id, G::zd_eq_Cai1, "the recipe needs a lower piece of the same kind");
            continue;
        }
        if (*inputs < 1) r.problem(id, G::zd_eq_Cai1_num, "the recipe needs at least one piece");
        if (*mat < 0 || *mat > 14) r.problem(id, G::zd_eq_Cai2, "material ids are 1 to 14");
        // Material 0 means that no material is needed, and its amount is then ignored.
        if (*mat > 0 && *mats < 1) r.problem(id, G::zd_eq_Cai2_num, "a material needs an amount");
        // Wearing picks the highest id, so a forged piece is never weaker than what it is made from.
        std::optional<int> mine = r.integer(id, G::zd_eq_Ins1), theirs = r.integer(*input, G::zd_eq_Ins1);
        if (mine && theirs && *mine < *theirs) r.problem(id, G::zd_eq_Ins1, "weaker than its recipe piece");
    }
    return out;
}

ContentCheck::Problems ContentCheck::lobby(const ContentTables& t) {
    Problems out;
    namespace G = GameData;
    // Gold bubbles: every band of idle gold up to twelve hours at the highest rate.
    CellReader pao(t.table("paoCfg"), "paoCfg", out);
    std::set<int> reported;
    // The bound is 84 gold a minute for 720 minutes, 60480, with both ends included.
    for (int gold = 0; gold <= 84 * 720; ++gold) {
        const int band = CommonSet::paoID(gold);
        // Thousands of gold values share a band; without this a faulty band would be reported
        // again for each of them.
        if (reported.count(band)) continue;
        std::optional<int> j5 = pao.integer(band, G::zd_qp_j5), j4 = pao.integer(band, G::zd_qp_j4),
                           j3 = pao.integer(band, G::zd_qp_j3), j2 = pao.integer(band, G::zd_qp_j2),
                           j1 = pao.integer(band, G::zd_qp_j1);
        if (!j5 || !j4 || !j3 || !j2 || !j1) {
            reported.insert(band);
            continue;
        }
        // The big bubbles may not exceed the gold they stand for: one of 5000 and one of 4000 make
        // 9000, which fails at 8000 gold. At least one small bubble is needed as well.
        if (*j5 * 5000 + *j4 * 4000 + *j3 * 3000 + *j2 * 2000 > gold || *j1 < 1) {
            pao.problem(band, G::zd_qp_j5, "big bubbles worth more than " + std::to_string(gold) + " gold");
            reported.insert(band);
        }
    }
    // Sign-in: one reward per day of the 28-day cycle.
    CellReader qian(t.table("qianData"), "qianData", out);
    const std::set<int> kinds = {1, 2, 3, 4, 5, 7};
    for (int day = 1; day <= 28; ++day) {
        std::optional<int> kind = qian.integer(day, "djID"), count = qian.integer(day, "count");
        qian.chinese(day, "name");
        if (!kind || !count) continue;
        if (!kinds.count(*kind)) qian.problem(day, "djID", "kind " + std::to_string(*kind) + " grants nothing");
        else if (*kind != 4 && *kind != 5 && *count <= 0) qian.problem(day, "count", "the reward needs an amount");
    }
    // Daily goods.
    CellReader shop(t.table("shopDay"), "shopDay", out);
    for (int id = 1; id <= 9; ++id) {
        if (!shop.row(id)) continue;
        shop.chinese(id, G::spd_name);
        for (const std::string& key : {G::spd_num, G::spd_per, G::spd_zuan, G::spd_gold}) shop.integer(id, key);
    }
    return out;
}
