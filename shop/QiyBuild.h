#pragma once
// The lobby panel "qiyuan" of wishing.
#include "engine/Engine.h"
#include "engine/GameObject.h"

class UISetting;

engine::GameObject* buildQiyPanel(engine::Engine& e, engine::GameObject* canvas, UISetting* ui);
