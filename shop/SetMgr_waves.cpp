// The developer check of the wave table: every wave row of a level must give
// as many amounts and delays as monsters.
#include <exception>
#include <string>

#include "core/ColumnsRound.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Log.h"
#include "shop/SetMgr.h"

std::vector<int> SetMgr::levelRows() {
    std::vector<int> rows;
    for (int lv = 1; lv <= 25; ++lv) rows.push_back(100000 + lv * 100 + 1);
    for (int lv = 1; lv <= 35; ++lv) rows.push_back(200000 + lv * 100 + 1);
    return rows;
}

void SetMgr::clTest() {
    SingtonData* s = sington ? sington : SingtonData::getInstance();
    s->mysaveData.lsEroCfg.clear();
    for (int row : levelRows()) clTest(row);
    s->SaveMyData();
}

bool SetMgr::clTest(int cfgid) {
    SingtonData* s = sington ? sington : SingtonData::getInstance();
    int waves = 0;
    try {
        waves = CommonSet::strToInt(s->getRdCfgData(cfgid, GameData::zd_rd_allWave));
        for (int id = cfgid; id < cfgid + waves; ++id) {
            const auto kinds = CommonSet::GetStrArray(s->getRdCfgData(id, GameData::zd_rd_guaiTypes));
            const auto nums = CommonSet::GetStrArray(s->getRdCfgData(id, GameData::zd_rd_guaiNums));
            const auto delays = CommonSet::GetStrArray(s->getRdCfgData(id, GameData::zd_rd_delay));
            if (kinds.size() != nums.size() || kinds.size() != delays.size()) {
                engine::log::debug("errrrrrrr " + std::to_string(id) + "  ");
                s->mysaveData.lsEroCfg.push_back(id);
            }
        }
    } catch (const std::exception& ex) {
        // A level missing from the table, or a wave count that is no number: the
        // rest of that level is skipped and the check goes on.
        engine::log::warning("wave-table check: level row " + std::to_string(cfgid) + " skipped: " + ex.what());
        return false;
    }
    return true;
}
