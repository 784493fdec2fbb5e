// The director's look at the crystal.
#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "core/GameData.h"
#include "engine/Engine.h"

bool SpawnManager::crystalLost() const {
    engine::GameObject* go = engine().findWithTag(GameData::tagShuij);
    const ShuijingManager* sj = go ? go->getComponent<ShuijingManager>() : nullptr;
    return sj && sj->sj_life_now <= 0;
}
