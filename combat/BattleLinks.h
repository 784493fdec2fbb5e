#pragma once
// The battle's managers that the card panels talk to, found by their tags.
#include "engine/Ref.h"

namespace engine {
class Engine;
}
class AudioManager;
class SpawnManager;
class EffectManager;
class UIManager;

class BattleLinks {
public:
    engine::Ref<AudioManager> audio_m;
    engine::Ref<SpawnManager> spm;
    engine::Ref<EffectManager> effMgr;
    engine::Ref<UIManager> uim;

protected:
    // Without a tagged effect factory the kept one serves.
    void findManagers(engine::Engine& e);
};
