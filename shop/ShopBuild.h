#pragma once
// Builds the lobby's shop panel "shop" under the canvas: six daily goods, the
// refresh button (BtnClickCtrl), the special offer, three treasure shells with
// their chance panels, the exchanges, and the shell panel "panlShowBox". The
// panel carries ShopMgr and is placed off-screen; it registers the shop's
// reward handlers (videos 2, 3, 5, 6 and 12).
namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class UISetting;

engine::GameObject* buildShopPanel(engine::Engine& e, engine::GameObject* canvas, UISetting* ui);
