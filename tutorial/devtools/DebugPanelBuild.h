#pragma once
// The battle's debug panel "AtstUIM" on the battle canvas: the code field with
// its confirm button, and the hidden cheat buttons.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

void buildDebugPanel(engine::Engine& e, engine::GameObject* canvas);
