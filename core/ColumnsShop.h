#pragma once
// Column keys of the shop, draw and equipment tables.
#include <string>

namespace GameData {

// shopDay
inline const std::string spd_name = "name";
inline const std::string spd_show = "show";
inline const std::string spd_num = "num";
inline const std::string spd_per = "pers";
inline const std::string spd_zuan = "zuan";
inline const std::string spd_gold = "gold";

// paoCfg
inline const std::string zd_qp_j5 = "jin5";
inline const std::string zd_qp_j4 = "jin4";
inline const std::string zd_qp_j3 = "jin3";
inline const std::string zd_qp_j2 = "jin2";
inline const std::string zd_qp_j1 = "jin1";

// EquipsData
inline const std::string zd_eq_name = "equip_name";
inline const std::string zd_eq_type = "type";
inline const std::string zd_eq_qs = "quality";
inline const std::string zd_eq_lv = "level";
inline const std::string zd_eq_Ename = "EngName";
inline const std::string zd_eq_ifSuit = "suit";
inline const std::string zd_eq_InsTp = "distribute";
inline const std::string zd_eq_Ins1 = "effect1";
inline const std::string zd_eq_Ins2 = "effect2";
inline const std::string zd_eq_Cai1 = "material1";
inline const std::string zd_eq_Cai1_num = "material_amount";
inline const std::string zd_eq_Cai2 = "material2";
inline const std::string zd_eq_Cai2_num = "material2_amount";
inline const std::string zd_eq_GoldNum = "coin_cost";
inline const std::string zd_eq_suit = "suit";

}  // namespace GameData
