#pragma once
// The lobby panel "zhiyuan" of the daily reward track.
#include "engine/Engine.h"
#include "engine/GameObject.h"

class UISetting;

engine::GameObject* buildZhiyPanel(engine::Engine& e, engine::GameObject* canvas, UISetting* ui);
