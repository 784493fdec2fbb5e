#include "battle/BattleCanvasBuild.h"
#include "engine/Engine.h"
engine::GameObject* buildBattleCanvas(engine::Engine& engine, engine::GameObject*) { return engine.createObject("Canvas"); }
