/*
 * Holds two picture paths for each of 20 cards: posKa_ for the upgrade picture and psCdSp_ for the
 * shard icon. The suffixes agree between the sets, but the file names do not always, so a path
 * cannot be built by swapping the folder; go through the constants.
 */
#pragma once
// Card upgrade pictures and card shard icons.
#include <string>

namespace GameData {

// Card upgrade pictures
inline const std::string posKa_jian = "图标/升级图标/剑兵";
inline const std::string posKa_qiang = "图标/升级图标/枪兵";
inline const std::string posKa_yeman = "图标/升级图标/妖兵";
// The file name differs from the shard icon of the same card, as it does for mofa and gong below.
inline const std::string posKa_juren = "图标/升级图标/巨人兵";
inline const std::string posKa_mofa = "图标/升级图标/魔法兵";
inline const std::string posKa_gong = "图标/升级图标/弓箭兵";
inline const std::string posKa_fresh = "图标/升级图标/刷新";
inline const std::string posKa_leibao = "图标/升级图标/雷暴术";
inline const std::string posKa_zhiliao = "图标/升级图标/治疗术";
// The four buildings from here to tongtian carry a tier in their file names, such as "中级" here;
// their shard icons have none.
inline const std::string posKa_jianTa = "图标/升级图标/中级箭塔";
inline const std::string posKa_liannu = "图标/升级图标/高级连弩";
inline const std::string posKa_moTa = "图标/升级图标/初级魔塔";
inline const std::string posKa_tongtian = "图标/升级图标/中级炮塔";
inline const std::string posKa_bingdong = "图标/升级图标/冰冻术";
inline const std::string posKa_kuangbao = "图标/升级图标/狂暴术";
inline const std::string posKa_gunmu = "图标/升级图标/尖刺滚木";
inline const std::string posKa_mofaq = "图标/升级图标/魔法墙";
inline const std::string posKa_jianci = "图标/升级图标/尖刺";
inline const std::string posKa_dujing = "图标/升级图标/中毒陷阱";
inline const std::string posKa_mabijing = "图标/升级图标/麻痹陷阱";

// Card shard icons
inline const std::string psCdSp_jian = "图标/卡牌碎片/剑兵";
inline const std::string psCdSp_qiang = "图标/卡牌碎片/枪兵";
inline const std::string psCdSp_yeman = "图标/卡牌碎片/妖兵";
inline const std::string psCdSp_juren = "图标/卡牌碎片/巨兵";
inline const std::string psCdSp_mofa = "图标/卡牌碎片/法兵";
inline const std::string psCdSp_gong = "图标/卡牌碎片/弓兵";
inline const std::string psCdSp_fresh = "图标/卡牌碎片/刷新";
inline const std::string psCdSp_leibao = "图标/卡牌碎片/雷暴术";
inline const std::string psCdSp_zhiliao = "图标/卡牌碎片/治疗术";
inline const std::string psCdSp_jianTa = "图标/卡牌碎片/箭塔";
inline const std::string psCdSp_liannu = "图标/卡牌碎片/连弩";
// Shorter file name than the card face of the same tower, which is "魔法塔".
inline const std::string psCdSp_moTa = "图标/卡牌碎片/魔塔";
inline const std::string psCdSp_tongtian = "图标/卡牌碎片/通天炮";
inline const std::string psCdSp_bingdong = "图标/卡牌碎片/冰冻术";
inline const std::string psCdSp_kuangbao = "图标/卡牌碎片/狂暴术";
inline const std::string psCdSp_gunmu = "图标/卡牌碎片/尖刺滚木";
inline const std::string psCdSp_mofaq = "图标/卡牌碎片/魔法墙";
inline const std::string psCdSp_jianci = "图标/卡牌碎片/尖刺";
inline const std::string psCdSp_dujing = "图标/卡牌碎片/中毒陷阱";
inline const std::string psCdSp_mabijing = "图标/卡牌碎片/麻痹陷阱";
// Picture for an unknown shard; it belongs to no card and has no upgrade counterpart.
inline const std::string psCdSp_no = "图标/卡牌碎片/未知";

}  // namespace GameData
