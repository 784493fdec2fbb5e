#pragma once
// Skill icons and skill points.
#include <string>

namespace GameData {

// Skill icon folders: the folder followed by the skill name
inline const std::string skYes = "图标/技能图标/";
inline const std::string skNo = "图标/技能图标/不可用/";

// Skill points
inline const std::string skQhui = "界面/通用界面/技能点灰";
inline const std::string skQlv1 = "界面/通用界面/等级石";
inline const std::string skQlv3 = "界面/通用界面/等级石三级";
inline const std::string skQlv6 = "界面/通用界面/等级石六级";

}  // namespace GameData
