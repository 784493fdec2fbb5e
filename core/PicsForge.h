/*
 * Paths of the forge's plus and minus buttons, each with a grey variant, and of the promotion
 * decoration.
 */
#pragma once
// Forge buttons and promotion decoration.
#include <string>

namespace GameData {

inline const std::string posAdd = "界面补充/铸造界面/加";
inline const std::string posAddHui = "界面补充/铸造界面/加灰";
inline const std::string posJian = "界面补充/铸造界面/减";
inline const std::string posJianHui = "界面补充/铸造界面/减灰";
// Decoration for the current step; posZhiNot is the plain one.
inline const std::string posZhiYes = "界面补充/进级装饰_当前";
inline const std::string posZhiNot = "界面补充/进级装饰";

}  // namespace GameData
