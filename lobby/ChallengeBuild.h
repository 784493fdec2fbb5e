#pragma once
// The daily challenge panel "tiaozhan" of the lobby.
#include "engine/Engine.h"
#include "engine/GameObject.h"

class UISetting;

engine::GameObject* buildTiaozhanPanel(engine::Engine& e, engine::GameObject* canvas, UISetting* ui);
