#pragma once
// The lobby panel "qiandao" of the 28-day sign-in.
#include "engine/Engine.h"
#include "engine/GameObject.h"

class UISetting;

engine::GameObject* buildQianPanel(engine::Engine& e, engine::GameObject* canvas, UISetting* ui);
