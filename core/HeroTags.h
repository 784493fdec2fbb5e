/*
 * Inline constants give each tag one object for the whole program, so a pointer to one, as
 * HeroKind::tag holds, stays comparable and valid.
 */
#pragma once
// Object tags of the heroes and the soldiers (exact case matters).
#include <string>

namespace GameData {

inline const std::string heroTagQishi = "Qishi";
// Has an inner capital, like "TieJuren" but unlike "Tianlong".
inline const std::string heroTagDilong = "DiLong";
inline const std::string heroTagTianlong = "Tianlong";
inline const std::string heroTagTiejuren = "TieJuren";
inline const std::string heroTagCike = "Cike";
inline const std::string heroTagZhongjian = "Zhongjian";
inline const std::string heroTagYuangu = "Yuangu";
inline const std::string heroTagGuiwu = "Guiwu";
inline const std::string heroTagJujishou = "Jujishou";
inline const std::string heroTagFashi = "Fashi";
inline const std::string heroTagMolong = "Molong";
inline const std::string heroTagXiaolong = "Xiaolong";
// The single soldier tag; it does not tell soldier kinds apart.
inline const std::string heroTagBing = "Bing";

}  // namespace GameData
