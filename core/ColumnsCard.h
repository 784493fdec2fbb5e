/*
 * Names the columns of two card tables, one group of constants for each. Several constants in the
 * two groups hold the same text, but each belongs to its own table, so a column renamed in one
 * table is changed in that group alone. The text has to equal the column heading exactly,
 * including case and underscores.
 */
#pragma once
// Column keys of the card tables.
#include <string>

namespace GameData {

// kapaiData
inline const std::string zd_kp_name = "name";
inline const std::string zd_kp_lv = "level";
inline const std::string zd_kp_type = "type";
inline const std::string zd_kp_big = "big";
// Written isMagic here but is_magic in the CardData group, so the two constants cannot stand in
// for each other.
inline const std::string zd_kp_ifMo = "isMagic";
inline const std::string zd_kp_num = "number";
inline const std::string zd_kp_cost = "cost";
inline const std::string zd_kp_cd = "cd";
inline const std::string zd_kp_rang = "range";
inline const std::string zd_kp_tat = "taunt";
inline const std::string zd_kp_hp = "hp";
inline const std::string zd_kp_atk = "atk";
inline const std::string zd_kp_def = "def";
inline const std::string zd_kp_mdef = "mag_def";
inline const std::string zd_kp_at_sp = "atk_speed";
inline const std::string zd_kp_sp = "speed";

// CardData
inline const std::string zd_cd_id = "cardId";
inline const std::string zd_cd_name = "name";
inline const std::string zd_cd_inf = "info";
inline const std::string zd_cd_lv = "level";
inline const std::string zd_cd_type = "type";
inline const std::string zd_cd_ifMo = "is_magic";
inline const std::string zd_cd_hp = "hp";
inline const std::string zd_cd_atk = "atk";
inline const std::string zd_cd_wf = "def";
inline const std::string zd_cd_mf = "mag_def";
inline const std::string zd_cd_atkSpeed = "atk_speed";
inline const std::string zd_cd_speed = "speed";
// The levelup_ keys are the growth counterparts of the base columns above.
inline const std::string zd_cd_add_hp = "levelup_hp";
inline const std::string zd_cd_add_wg = "levelup_atk";
// This growth column has no plain mag column beside it in the group.
inline const std::string zd_cd_add_mg = "levelup_mag";
inline const std::string zd_cd_add_wf = "levelup_def";
inline const std::string zd_cd_add_mf = "levelup_magdef";
// The cost growth does not follow the levelup_ pattern.
inline const std::string zd_cd_add_Cost = "costUp";
inline const std::string zd_cd_numPer = "number";
inline const std::string zd_cd_costZh = "cost";
inline const std::string zd_cd_cd = "cd";
inline const std::string zd_cd_rang = "range";
inline const std::string zd_cd_focus = "taunt";
inline const std::string zd_cd_tar = "target";

}  // namespace GameData
