#include "combat/BattleLinks.h"

#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "combat/EffectManager.h"
#include "core/AudioManager.h"
#include "core/GameData.h"
#include "engine/Engine.h"

void BattleLinks::findManagers(engine::Engine& e) {
    if (engine::GameObject* go = e.findWithTag(GameData::tagAudio)) audio_m = go->getComponent<AudioManager>();
    if (engine::GameObject* go = e.findWithTag(GameData::tagSpwan)) spm = go->getComponent<SpawnManager>();
    if (engine::GameObject* go = e.findWithTag(GameData::tagEff)) effMgr = go->getComponent<EffectManager>();
    if (!effMgr) effMgr = EffectManager::Instance.get();
    if (engine::GameObject* go = e.findWithTag(GameData::tagUi)) uim = go->getComponent<UIManager>();
}
