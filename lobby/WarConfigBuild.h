#pragma once
// Builds the pre-battle panel "warCfg" under the lobby canvas:
//
//   engine::GameObject* panel = buildWarConfigPanel(engine, canvas->transform());
//
// The panel carries WarConfig and is parked at world (0, 2000, 0); open it with
// WarConfig::comBtnRd after setting the battle state. Inside: tabs, difficulty
// tabs and covers, hero slots and pool "showHero", card slots "selCard" and
// pool "showBing", the building-slot row "selBuid" (SelBuidMgr) with its list
// "showBuid" (ShowBdMgr), tips, the slot-unlock dialog "sureUnlock", the
// drop preview and the sweep pop-up "showGet". Every object is named after
// its WarConfig field. It also registers WarConfig's reward handler for
// rewarded-video type 1 and hooks the panel into "uiTools" when present.
namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

engine::GameObject* buildWarConfigPanel(engine::Engine& engine, engine::Transform* canvas);
