/*
 * Holds the perk picker's pictures for attack, defence and support: an obtained and a not-obtained
 * version of each, plus a small icon.
 */
#pragma once
// Perk picker pictures.
#include <string>

namespace GameData {

// Perk picker pictures
inline const std::string sanone_gong = "三选一/攻击_获得";
inline const std::string sanone_gong_not = "三选一/攻击_未获";
inline const std::string sanone_fang = "三选一/防御_获得";
inline const std::string sanone_fang_not = "三选一/防御_未获";
inline const std::string sanone_fu = "三选一/辅助_获得";
inline const std::string sanone_fu_not = "三选一/辅助_未获";
inline const std::string so_buffLogo_gong = "三选一/攻击图标";
// File name says "防守", while the pictures above use "防御".
inline const std::string so_buffLogo_fang = "三选一/防守图标";
inline const std::string so_buffLogo_fu = "三选一/辅助图标";

}  // namespace GameData
