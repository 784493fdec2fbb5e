#pragma once
// The lobby panel "chengjiu" of the achievements.
#include "engine/Engine.h"
#include "engine/GameObject.h"

class UISetting;

engine::GameObject* buildScorePanel(engine::Engine& e, engine::GameObject* canvas, UISetting* ui);
