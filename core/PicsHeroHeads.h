/*
 * Holds the picture paths of the heroes in three sets: upgrade portraits, head icons and grey head
 * icons. The sets use different suffixes for the same hero, for example qs and Qishi for the
 * knight, so they cannot be matched by name.
 */
#pragma once
// Hero portraits and head icons.
#include <string>

namespace GameData {

// Hero upgrade portraits
inline const std::string posChan_qs = "图标/升级图标/骑士";
inline const std::string posChan_fs = "图标/升级图标/冰法师";
inline const std::string posChan_tl = "图标/升级图标/天龙";
inline const std::string posChan_dl = "图标/升级图标/地龙";
inline const std::string posChan_gw = "图标/升级图标/鬼武者";
inline const std::string posChan_tj = "图标/升级图标/铁巨人";
inline const std::string posChan_jj = "图标/升级图标/狙击手";
inline const std::string posChan_zj = "图标/升级图标/重剑士";
inline const std::string posChan_yg = "图标/升级图标/巨像";
inline const std::string posChan_ck = "图标/升级图标/刺客";
// This hero has a portrait only, with no head icon in either set below.
inline const std::string posChan_ml = "图标/升级图标/骑龙法师";
// Question mark in place of a hero; logoPosWhat is its head-icon counterpart.
inline const std::string posChan_nobody = "图标/升级图标/问号";

// Hero head icons
inline const std::string logoPosQishi = "图标/英雄头像/骑士";
inline const std::string logoPosDilong = "图标/英雄头像/地龙";
inline const std::string logoPosTianlong = "图标/英雄头像/天龙";
inline const std::string logoPosTiejuren = "图标/英雄头像/铁巨人";
inline const std::string logoPosCike = "图标/英雄头像/刺客";
inline const std::string logoPosZhongjian = "图标/英雄头像/重剑士";
inline const std::string logoPosYuangu = "图标/英雄头像/巨像";
inline const std::string logoPosGuiwu = "图标/英雄头像/鬼武者";
inline const std::string logoPosJujishou = "图标/英雄头像/狙击手";
inline const std::string logoPosFashi = "图标/英雄头像/冰法师";
inline const std::string logoPosWhat = "图标/英雄头像/问号";

// Grey (locked) hero head icons
inline const std::string lopHuiQishi = "图标/英雄头像/灰骑士";
inline const std::string lopHuiDilong = "图标/英雄头像/灰地龙";
inline const std::string lopHuiTianlong = "图标/英雄头像/灰天龙";
inline const std::string lopHuiTiejuren = "图标/英雄头像/灰铁巨人";
inline const std::string lopHuiCike = "图标/英雄头像/灰刺客";
inline const std::string lopHuiZhongjian = "图标/英雄头像/灰重剑士";
// Grey icons are mostly the coloured file name with "灰" in front. Not here: the coloured icon is
// "巨像", this one "灰远古骑士".
inline const std::string lopHuiYuangu = "图标/英雄头像/灰远古骑士";
inline const std::string lopHuiGuiwu = "图标/英雄头像/灰鬼武者";
inline const std::string lopHuiJujishou = "图标/英雄头像/灰狙击手";
// Also an exception: the coloured icon is "冰法师".
inline const std::string lopHuiFashi = "图标/英雄头像/灰圣魔导士";

}  // namespace GameData
