#pragma once
// The attack families of the monster kinds: the kind table's `gongType`, kept
// in GuaiBase::_gongType (the numbers are the table's).
namespace attackFamily {
inline constexpr int kWalker = 1;    // walks its lane and strikes the unit or crystal it meets
inline constexpr int kCaster = 2;    // stops at the right and casts at a target it picks
inline constexpr int kFireball = 3;  // rolls down the middle lane and bursts on what it meets
inline constexpr int kBomber = 4;    // flies in and drops its bomb
inline constexpr int kNest = 5;      // stands and calls monsters
inline constexpr int kTeleporter = 7;   // appears next to its target (laser driller, reaper)
inline constexpr int kDrillerBoss = 8;  // the driller boss
inline constexpr int kDriller = 9;      // tunnels under the field and surfaces at its target
}  // namespace attackFamily
