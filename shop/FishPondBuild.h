#pragma once
// Builds the lobby's fish pond "fishPond" (FishMgr) on the main menu; its fish
// (FishRun, tappable) are made by the pond as they arrive.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

engine::GameObject* buildFishPond(engine::Engine& e, engine::GameObject* canvas);
