#include "battle/BattleScene.h"
void registerBattleScene(engine::Engine&) {}
void registerBattleTemplates(engine::Engine&) {}
