#pragma once
// The lobby's idle gold: the coin area where bubbles drift, the rate and idle
// clock labels, the offline pop-up, and the bubble and coin objects.
#include "engine/Engine.h"
#include "engine/GameObject.h"

class UISetting;

namespace idlegold {

// Bubble kinds: 0 small, 2 to 5 the bubbles of 2000 to 5000 gold.
engine::GameObject* makeBubble(engine::Engine& e, engine::GameObject* area, int kind);
engine::GameObject* makeCoin(engine::Engine& e, engine::GameObject* area);

// The coin area and the idle labels (under the pop-ups and panels).
void buildIdleGold(engine::Engine& e, engine::GameObject* canvas, UISetting* ui);
// The offline pop-up (over everything else) and the doubling reward's handler.
void buildOffGold(engine::Engine& e, engine::GameObject* canvas, UISetting* ui);

}  // namespace idlegold
