#pragma once
// The tutorial content of the battle scene: the first battle's intro, lesson
// panels, rings, hands and tap catchers, and the outro, put on the battle
// screen's tutorial objects.
namespace engine {
class Engine;
}
class UIManager;

void buildBattleTeach(engine::Engine& e, UIManager* ui);
