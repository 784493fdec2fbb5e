#pragma once
// Interface object paths.
#include <string>

namespace GameData {

// Interface object paths
inline const std::string uiPo_shop = "Canvas/shop";
inline const std::string uiPo_setting = "Canvas/setting";
inline const std::string uiPo_renwu = "Canvas/renwu";
inline const std::string uiPo_hero = "Canvas/hero";
// The attack line of the hero attribute list: hero panel, right side, attributes, attack.
inline const std::string uiPo_hero_ins_gLogo = "Canvas/hero/hero_right/heroIns/gong";

}  // namespace GameData
