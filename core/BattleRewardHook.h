#pragma once
// Where a video reward for the battle screen goes: the battle registers its
// handler with the engine (registerBattleScene); without one it is dropped.
#include <functional>

namespace engine {
class Engine;
}

struct BattleRewardHook {
    explicit BattleRewardHook(engine::Engine&) {}
    std::function<void(int type)> give;
};
