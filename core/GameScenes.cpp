#include "core/GameScenes.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"

// TODO(loading scene): the loading scene and the lobby and battle scenes are
// registered here once they exist. For now "Loading" is an empty scene.
std::string registerGameScenes(engine::Engine& engine) {
    engine.scenes().registerScene("Loading", [](engine::Engine&) {});
    return "Loading";
}
