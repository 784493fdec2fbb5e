/*
 * Pairs titles and descriptions by their number, so modTitle_3 and modText_3 describe one mode and
 * must change together. As inline constants they are shared by the files that include them.
 */
#pragma once
// Battle mode titles and descriptions.
#include <string>

namespace GameData {

inline const std::string modTitle_1 = "英雄切换模式";
inline const std::string modTitle_2 = "征召模式";
inline const std::string modTitle_3 = "佣兵模式";
inline const std::string modTitle_4 = "友军随机模式";
inline const std::string modTitle_5 = "讨伐模式";
inline const std::string modText_1 = "灵活切换英雄出战并抵御敌人";
inline const std::string modText_2 = "用局内杀敌获取的召唤币逐渐建立防线抵御敌人";
inline const std::string modText_3 = "用局外雇佣和生产的战斗单位抵御敌人";
inline const std::string modText_4 = "使用随机出现的限定友军击溃敌人";
inline const std::string modText_5 = "主动出击！摧毁敌方水晶！";

}  // namespace GameData
