/*
 * Holds icon paths for the two damage attributes and, per hero, a relic and a medal. Relics and
 * medals share their hero suffixes, but relic files are numbered while medal files are named after
 * the hero.
 */
#pragma once
// Attribute, relic and medal icons.
#include <string>

namespace GameData {

// Attribute icons
inline const std::string uiPos_ins_IMG_wg = "图标/属性图标/物理伤害";
inline const std::string uiPos_ins_IMG_mg = "图标/属性图标/法术伤害";

// Relic icons by hero
inline const std::string uiPos_sts_qs = "图标/圣物图标/1";
inline const std::string uiPos_sts_dl = "图标/圣物图标/2";
inline const std::string uiPos_sts_tl = "图标/圣物图标/3";
inline const std::string uiPos_sts_jj = "图标/圣物图标/4";
inline const std::string uiPos_sts_fs = "图标/圣物图标/5";
inline const std::string uiPos_sts_ck = "图标/圣物图标/6";
inline const std::string uiPos_sts_yg = "图标/圣物图标/7";
inline const std::string uiPos_sts_gw = "图标/圣物图标/8";
inline const std::string uiPos_sts_zj = "图标/圣物图标/9";
// Numbers do not follow the line order at the end: ml is 11 and tj is 10.
inline const std::string uiPos_sts_ml = "图标/圣物图标/11";
inline const std::string uiPos_sts_tj = "图标/圣物图标/10";

// Hero medal icons
inline const std::string uiPos_card_qs = "图标/勋章图标/骑士";
inline const std::string uiPos_card_dl = "图标/勋章图标/地龙";
inline const std::string uiPos_card_tl = "图标/勋章图标/天龙";
inline const std::string uiPos_card_jj = "图标/勋章图标/狙击手";
// The medal files name this hero differently from the coloured head icon, which is "冰法师".
inline const std::string uiPos_card_fs = "图标/勋章图标/圣魔导士";
inline const std::string uiPos_card_ck = "图标/勋章图标/刺客";
inline const std::string uiPos_card_yg = "图标/勋章图标/远古骑士";
inline const std::string uiPos_card_gw = "图标/勋章图标/鬼武者";
inline const std::string uiPos_card_zj = "图标/勋章图标/重剑士";
inline const std::string uiPos_card_ml = "图标/勋章图标/魔龙法师";
inline const std::string uiPos_card_tj = "图标/勋章图标/铁巨人";
// Unknown medal; the relics have no such entry.
inline const std::string uiPos_card_no = "图标/勋章图标/未知";

}  // namespace GameData
