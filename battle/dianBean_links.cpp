// The strike's calls into the wave director and the sound player.
#include "battle/SpawnManager.h"
#include "battle/dianBean.h"
#include "core/AudioManager.h"
#include "core/GameTags.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"

void dianBean::findManagers() {
    spm = engine::tagged<SpawnManager>(engine(), GameData::tagSpwan);
    audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
}

void dianBean::sound2(int n) {
    if (auto* a = audio_m.get()) a->playEff2(n);
}
