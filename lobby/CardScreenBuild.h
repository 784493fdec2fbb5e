#pragma once
// The card screen "kapai" of the lobby, with its manager and 19 items.
#include "engine/Engine.h"
#include "engine/GameObject.h"

class UISetting;

engine::GameObject* buildKapaiPanel(engine::Engine& e, engine::GameObject* canvas, UISetting* ui);
