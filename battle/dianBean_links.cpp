// The strike's calls into the wave director and the sound player.
#include "battle/SpawnManager.h"
#include "battle/dianBean.h"
#include "core/GameData.h"
#include "engine/Engine.h"

void dianBean::findManagers() {
    if (auto* go = engine().findWithTag(GameData::tagSpwan)) spm = go->getComponent<SpawnManager>();
}

void dianBean::sound2(int /*n*/) {}
