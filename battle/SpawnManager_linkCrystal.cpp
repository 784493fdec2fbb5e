// The director's look at the crystal.
#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "core/GameTags.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"

// Reports the crystal as lost once its life reaches zero or less; with no crystal in the scene the
// answer is false.
bool SpawnManager::crystalLost() const {
    const ShuijingManager* sj = engine::tagged<ShuijingManager>(engine(), GameData::tagShuij);
    return sj && sj->sj_life_now <= 0;
}
