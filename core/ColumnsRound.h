/*
 * Names the columns of the wave setup, round and monster tables, one group for each. The text is
 * the key itself, so its spelling has to stay equal to the table's heading, and an edit here needs
 * the same edit there.
 */
#pragma once
// Column keys of the round, wave and monster tables.
#include <string>

namespace GameData {

// roundCfg
inline const std::string zd_rd_scNum = "scNum";
// The round number is headed roundNum in this table but round in roundData.
inline const std::string zd_rd_rdNum = "roundNum";
inline const std::string zd_rd_allWave = "waveTotle";
inline const std::string zd_rd_wave = "wave";
inline const std::string zd_rd_guaiTypes = "monster";
inline const std::string zd_rd_guaiNums = "amount";
inline const std::string zd_rd_zhenType = "zhenType";
inline const std::string zd_rd_delay = "delay";

// roundData
inline const std::string rdDt_id = "ID";
inline const std::string rdDt_rd = "round";
// Likewise scene here stands against scNum in roundCfg.
inline const std::string rdDt_scene = "scene";
inline const std::string rdDt_scname = "scene_name";
inline const std::string rdDt_day = "day";
inline const std::string rdDt_mod = "level_mode";
inline const std::string rdDt_hpPer = "hp_add";
inline const std::string rdDt_gPer = "atk_add";
inline const std::string rdDt_gold = "drop_coin";
inline const std::string rdDt_zuan = "drop_gem";
inline const std::string rdDt_good = "drop_type";
inline const std::string rdDt_gdNmId = "drop_number";
inline const std::string rdDt_gdShow = "ming";

// guaiData
inline const std::string zd_gw_name = "name";
inline const std::string zd_gw_type = "type";
inline const std::string zd_gw_ifMo = "isMagic";
inline const std::string zd_gw_speed = "speed";
inline const std::string zd_gw_hp = "hp";
inline const std::string zd_gw_gong = "atk";
// Monsters use mag_atk where heroData uses mag, so the hero key does not fit this table.
inline const std::string zd_gw_mogong = "mag_atk";
inline const std::string zd_gw_drop = "drop";

}  // namespace GameData
