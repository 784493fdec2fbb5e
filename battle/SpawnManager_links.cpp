// The little dragon is not built: its summoned object gets no set-up of its own.
#include "battle/SpawnManager.h"
#include "engine/Engine.h"

void SpawnManager::setXiaolong(engine::GameObject* /*go*/, int /*lv*/) {}
