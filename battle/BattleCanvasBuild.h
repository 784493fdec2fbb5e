#pragma once
// The interface canvas of the battle scene "Battle2".
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// Builds the canvas named "Canvas" (1280 x 720 reference) with the battle
// screen object tagged "UI" carrying UIManager and every panel, button and
// label it references; returns the canvas object. `shuijing` is the crystal
// object (may be null; UIManager then finds it by tag at start).
engine::GameObject* buildBattleCanvas(engine::Engine& engine, engine::GameObject* shuijing = nullptr);
