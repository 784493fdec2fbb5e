#pragma once
// The lobby scene "0508", built in code.
namespace engine {
class Engine;
}

inline constexpr const char* kLobbySceneName = "0508";

// Registers the scene "0508": the services kept across scenes, the sound
// player, "uiTools", and the canvas "Canvas" with the lobby controller, the
// top bar, the menu with its locks and badges, the two chapter maps, the
// pre-battle panel and the screens' panels placed off-screen.
void registerLobbyScene(engine::Engine& engine);
