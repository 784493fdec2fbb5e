/*
 * Paths of the currency icons, all in one folder: gold, skill stones, red diamonds, crystal marks,
 * talent points and lucky coins.
 */
#pragma once
// Currency icons.
#include <string>

namespace GameData {

// Currency icons
inline const std::string uiPos_coin_gold = "图标/数据图标/金币";
inline const std::string uiPos_coin_skTone = "图标/数据图标/技能石";
inline const std::string uiPos_coin_zuan = "图标/数据图标/红钻";
inline const std::string uiPos_coin_crystl = "图标/数据图标/水晶之痕";
inline const std::string uiPos_coin_tianfu = "图标/数据图标/天赋点数";
inline const std::string uiPos_coin_lucky = "图标/数据图标/幸运币";

}  // namespace GameData
