#pragma once
// Result screen backgrounds.
#include <string>

namespace GameData {

inline const std::string posFailSc1 = "界面/结束界面/失败背景";
inline const std::string posFailSc2 = "界面/结束界面/失败背景2";

}  // namespace GameData
