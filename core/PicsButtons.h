#pragma once
// Generic buttons, panels and the plus sign.
#include <string>

namespace GameData {

// Plus sign
inline const std::string logoPosAdd = "新资源/加号";

// Generic button and panel faces; their look keeps the element's own colour.
inline const std::string uiPos_button = "界面/通用界面/按钮";
inline const std::string uiPos_panel = "界面/通用界面/面板";
inline const std::string btnPos_lan = "界面/通用界面/按钮_大";
inline const std::string btnPos_lv = "界面/通用界面/按钮_绿";
inline const std::string btnPos_hui = "界面/通用界面/按钮_灰";

}  // namespace GameData
