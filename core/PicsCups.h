#pragma once
// Achievement cups.
#include <string>

namespace GameData {

// Achievement cups
inline const std::string posCupJin = "界面/成就界面/金杯";
inline const std::string posCupYin = "界面/成就界面/银杯";
inline const std::string posCupTong = "界面/成就界面/铜杯";

}  // namespace GameData
