#include "core/GameScenes.h"

#include "core/LoadingScene.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"

// The loading scene opens first; the lobby and battle scenes are registered
// here once they exist.
std::string registerGameScenes(engine::Engine& engine) {
    registerLoadingScene(engine);
    return std::string(kLoadingSceneName);
}
