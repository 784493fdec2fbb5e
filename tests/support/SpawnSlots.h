#pragma once
// The director's template slots, for fixtures that fill them with stand-ins.
#include <vector>

#include "battle/SpawnManager.h"
#include "engine/Prefab.h"

// Every monster kind's slot, the bosses included.
inline std::vector<engine::Prefab*> monsterSlots(SpawnManager& s) {
    std::vector<engine::Prefab*> out;
    for (const SpawnManager::MonsterSlot& m : SpawnManager::monsterSlots()) out.push_back(&(s.*(m.field)));
    return out;
}

// The six soldier kinds' slots.
inline std::vector<engine::Prefab*> soldierSlots(SpawnManager& s) {
    return {&s.bing_jian, &s.bing_qiang, &s.bing_yeman, &s.bing_gong, &s.bing_mofa, &s.bing_juren};
}
