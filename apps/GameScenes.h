#pragma once
// Registers the game's scenes and object templates with the engine and names the
// scene to open first. The one place that knows every folder of the game; the program,
// the tests and the benchmarks start through it.
#include <string>

namespace engine {
class Engine;
}

std::string registerGameScenes(engine::Engine& engine);
