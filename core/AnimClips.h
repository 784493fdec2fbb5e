/*
 * Shared clip-name strings; idle and attack each exist under two constants with equal text, so a
 * renamed clip needs both changed.
 */
#pragma once
// Animation clip names.
#include <string>

namespace GameData {

inline const std::string actIdel = "待机";
inline const std::string actAtk = "攻击";
inline const std::string ani_idle = "待机";
inline const std::string ani_move = "移动";
inline const std::string ani_attack = "攻击";
inline const std::string ani_dead = "死亡";
inline const std::string ani_skill = "技能";

}  // namespace GameData
