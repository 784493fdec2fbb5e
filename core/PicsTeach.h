#pragma once
// The tutorial's ring and hand.
#include <string>

namespace GameData {

// The tutorial's pulsing ring over a control and the hand that points at it.
inline const std::string uiPos_teachRing = "tutorial/quan";
inline const std::string uiPos_teachHand = "tutorial/shou";

}  // namespace GameData
