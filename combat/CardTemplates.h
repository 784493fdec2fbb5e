#pragma once
// Dresses the effect templates of the card spells, traps and towers with
// their behaviours (called once per engine by registerEffectTemplates).
namespace engine {
class Engine;
}

void dressCardTemplates(engine::Engine& e);
