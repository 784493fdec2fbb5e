// The strike's calls into the wave director and the sound player.
#include "battle/SpawnManager.h"
#include "battle/dianBean.h"
#include "core/AudioManager.h"
#include "core/GameData.h"
#include "engine/Engine.h"

void dianBean::findManagers() {
    if (auto* go = engine().findWithTag(GameData::tagSpwan)) spm = go->getComponent<SpawnManager>();
    if (auto* go = engine().findWithTag(GameData::tagAudio)) audio_m = go->getComponent<AudioManager>();
}

void dianBean::sound2(int n) {
    if (auto* a = audio_m.get()) a->playEff2(n);
}
