#pragma once
// External links.
#include <string>

namespace GameData {

// External links: the player group and the store's review page.
inline const std::string urlQun = "https://crystal-lanes.example.org/group";
inline const std::string urlGood = "https://crystal-lanes.example.org/review";

}  // namespace GameData
