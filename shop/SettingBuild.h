#pragma once
// The lobby's settings panel "setting" with its screen `SetMgr`.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class UISetting;

engine::GameObject* buildSettingPanel(engine::Engine& e, engine::GameObject* canvas, UISetting* ui);
