/*
 * Holds the level map's picture paths in _on and _off pairs.
 */
#pragma once
// Level map pictures: crystals, links and stars.
#include <string>

namespace GameData {

// Level map: crystals, links and stars
inline const std::string cry_pt_on = "选关界面/普通关卡水晶";
// For crystals and the boss skull, _off means the level has been passed, not that it is locked.
inline const std::string cry_pt_off = "选关界面/普通关卡水晶_已过关";
inline const std::string cry_lan_on = "选关界面/蓝水晶水晶";
inline const std::string cry_lan_off = "选关界面/蓝水晶_已过关";
inline const std::string cry_zi_on = "选关界面/紫水晶";
inline const std::string cry_zi_off = "选关界面/紫水晶_已过关";
inline const std::string cry_red_on = "选关界面/肉鸽模式底座水晶";
// The space before the underscore belongs to the path.
inline const std::string cry_red_off = "选关界面/肉鸽模式底座水晶 _已过关";
inline const std::string cry_boss_on = "选关界面/BOSS关卡骷髅";
inline const std::string cry_boss_off = "选关界面/BOSS关卡骷髅_已过关";
inline const std::string cry_hua_on = "选关界面/特殊关卡水晶";
inline const std::string cry_hua_off = "选关界面/特殊关卡水晶_已过关";
inline const std::string cry_xian_on = "选关界面/连接线";
// For links _off means not yet activated, and for stars not selected.
inline const std::string cry_xian_off = "选关界面/连接线_未激活";
inline const std::string cry_xing_on = "选关界面/五星_选择";
inline const std::string cry_xing_off = "选关界面/五星_未选";

}  // namespace GameData
