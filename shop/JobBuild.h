#pragma once
// The daily tasks panel "renwu" of the lobby, with its controller JobMgr.
#include "engine/Engine.h"
#include "engine/GameObject.h"

class UISetting;

engine::GameObject* buildJobPanel(engine::Engine& e, engine::GameObject* canvas, UISetting* ui);
