/*
 * Holds the picture paths of the card screen as two parallel sets, pscd_ for usable cards and
 * pscdN_ for unusable ones. Both sets have the same 20 suffixes and the same file names, and
 * differ only in the folder, so a new card needs an entry in each. The strings are inline, so all
 * files that include the header share one object per name.
 */
#pragma once
// Card faces of the card screen, usable and not.
#include <string>

namespace GameData {

// Card pictures, usable
inline const std::string pscd_jian = "界面/卡牌界面/可用/剑兵";
inline const std::string pscd_qiang = "界面/卡牌界面/可用/枪兵";
inline const std::string pscd_yeman = "界面/卡牌界面/可用/妖兵";
inline const std::string pscd_juren = "界面/卡牌界面/可用/巨兵";
inline const std::string pscd_mofa = "界面/卡牌界面/可用/法兵";
inline const std::string pscd_gong = "界面/卡牌界面/可用/弓兵";
// The refresh card, an action and not a unit, has a face in both sets like the others.
inline const std::string pscd_fresh = "界面/卡牌界面/可用/刷新";
inline const std::string pscd_leibao = "界面/卡牌界面/可用/雷暴术";
inline const std::string pscd_zhiliao = "界面/卡牌界面/可用/治疗术";
inline const std::string pscd_jianTa = "界面/卡牌界面/可用/箭塔";
inline const std::string pscd_liannu = "界面/卡牌界面/可用/连弩";
// Easily confused: moTa is the magic tower, mofa the mage soldier and mofaq the magic wall.
inline const std::string pscd_moTa = "界面/卡牌界面/可用/魔法塔";
inline const std::string pscd_tongtian = "界面/卡牌界面/可用/通天炮";
inline const std::string pscd_bingdong = "界面/卡牌界面/可用/冰冻术";
inline const std::string pscd_kuangbao = "界面/卡牌界面/可用/狂暴术";
inline const std::string pscd_gunmu = "界面/卡牌界面/可用/尖刺滚木";
inline const std::string pscd_mofaq = "界面/卡牌界面/可用/魔法墙";
// Plain spikes; the spiked rolling log is gunmu.
inline const std::string pscd_jianci = "界面/卡牌界面/可用/尖刺";
inline const std::string pscd_dujing = "界面/卡牌界面/可用/中毒陷阱";
inline const std::string pscd_mabijing = "界面/卡牌界面/可用/麻痹陷阱";

// Card pictures, not usable
inline const std::string pscdN_jian = "界面/卡牌界面/不可用/剑兵";
// Same order as the usable set, which makes a missing or swapped entry easy to spot.
inline const std::string pscdN_qiang = "界面/卡牌界面/不可用/枪兵";
inline const std::string pscdN_yeman = "界面/卡牌界面/不可用/妖兵";
inline const std::string pscdN_juren = "界面/卡牌界面/不可用/巨兵";
inline const std::string pscdN_mofa = "界面/卡牌界面/不可用/法兵";
inline const std::string pscdN_gong = "界面/卡牌界面/不可用/弓兵";
inline const std::string pscdN_fresh = "界面/卡牌界面/不可用/刷新";
inline const std::string pscdN_leibao = "界面/卡牌界面/不可用/雷暴术";
inline const std::string pscdN_zhiliao = "界面/卡牌界面/不可用/治疗术";
inline const std::string pscdN_jianTa = "界面/卡牌界面/不可用/箭塔";
inline const std::string pscdN_liannu = "界面/卡牌界面/不可用/连弩";
inline const std::string pscdN_moTa = "界面/卡牌界面/不可用/魔法塔";
inline const std::string pscdN_tongtian = "界面/卡牌界面/不可用/通天炮";
inline const std::string pscdN_bingdong = "界面/卡牌界面/不可用/冰冻术";
inline const std::string pscdN_kuangbao = "界面/卡牌界面/不可用/狂暴术";
inline const std::string pscdN_gunmu = "界面/卡牌界面/不可用/尖刺滚木";
inline const std::string pscdN_mofaq = "界面/卡牌界面/不可用/魔法墙";
inline const std::string pscdN_jianci = "界面/卡牌界面/不可用/尖刺";
inline const std::string pscdN_dujing = "界面/卡牌界面/不可用/中毒陷阱";
inline const std::string pscdN_mabijing = "界面/卡牌界面/不可用/麻痹陷阱";

}  // namespace GameData
