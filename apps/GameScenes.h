#pragma once
// Registers the game's scenes and object templates with the engine and names the
// scene to open first. The one place that knows every folder of the game; the program,
// the tests and the benchmarks start through it.
#include <string>

namespace engine {
class Engine;
}

std::string registerGameScenes(engine::Engine& engine);

// The end of a run, after its last frame: every object is destroyed while the
// engine still runs (what their destroy hooks grant reaches the record), then the
// save record is written. False when that last write failed.
bool endGame(engine::Engine& engine);
