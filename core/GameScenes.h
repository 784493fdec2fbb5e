#pragma once
// Registers the game's scenes with the engine and names the one to open first.
#include <string>

namespace engine {
class Engine;
}

std::string registerGameScenes(engine::Engine& engine);
