#pragma once
// The forge panel "zhuzao" of the lobby, with its controller ZhuzaoMgr.
#include "engine/Engine.h"
#include "engine/GameObject.h"

class UISetting;

engine::GameObject* buildZhuzaoPanel(engine::Engine& e, engine::GameObject* canvas, UISetting* ui);
