#pragma once
// Where a video reward for the battle screen goes: the battle registers its
// handler with the engine (registerBattleScene); without one it is dropped.
#include <functional>

namespace engine {
class Engine;
}

// Video reward types: below kLobbyEnd the lobby's (UiTools::dobyReward), then the battle screen's.
namespace videoReward {
inline constexpr int kLobbyEnd = 30;
inline constexpr int kDoubleVictory = 31;  // the victory drops paid twice
inline constexpr int kDefeatReward = 32;   // the defeat screen's share paid again
inline constexpr int kRevive = 33;         // the crystal revived
}  // namespace videoReward

struct BattleRewardHook {
    explicit BattleRewardHook(engine::Engine&) {}
    std::function<void(int type)> give;
};
