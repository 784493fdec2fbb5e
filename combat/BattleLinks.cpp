/*
 * Looks up the battle's managers by tag and stores them in the references the card panels share. A
 * repeated call searches again and overwrites them, so it also serves as a retry.
 */
#include "combat/BattleLinks.h"

#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "combat/EffectManager.h"
#include "core/AudioManager.h"
#include "core/GameTags.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"

void BattleLinks::findManagers(engine::Engine& e) {
    audio_m = engine::tagged<AudioManager>(e, GameData::tagAudio);
    spm = engine::tagged<SpawnManager>(e, GameData::tagSpwan);
    effMgr = engine::tagged<EffectManager>(e, GameData::tagEff);
    if (!effMgr) effMgr = EffectManager::Instance.get();
    uim = engine::tagged<UIManager>(e, GameData::tagUi);
}
