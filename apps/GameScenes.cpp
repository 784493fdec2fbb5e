/*
 * Registration runs in dependency order: templates first, then the scenes built from them, and the
 * caller loads the scene whose name comes back. endGame closes the run and passes on whether the
 * save was written.
 */
#include "apps/GameScenes.h"

#include "battle/BattleScene.h"
#include "battle/CrystalBuild.h"
#include "combat/EffectTemplates.h"
#include "combat/MonsterTemplates.h"
#include "core/LoadingScene.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "heroes/HeroTemplates.h"
#include "lobby/LobbyScene.h"

// Every scene and object template of the game; the loading scene opens first.
std::string registerGameScenes(engine::Engine& engine) {
    registerMonsterTemplates(engine);
    registerEffectTemplates(engine);
    registerCrystalTemplates(engine);
    registerHeroTemplates(engine);
    registerBattleTemplates(engine);

    registerLoadingScene(engine);
    registerBattleScene(engine);
    registerLobbyScene(engine);
    return std::string(kLoadingSceneName);
}

bool endGame(engine::Engine& engine) {
    engine.destroyAll();
    return SingtonData::flushPending();
}
