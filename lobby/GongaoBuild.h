#pragma once
// The lobby's notice board "gongao": the game's rules in short and its version notes.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class UISetting;

engine::GameObject* buildGongaoPanel(engine::Engine& e, engine::GameObject* canvas, UISetting* ui);
