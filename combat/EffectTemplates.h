#pragma once
// Templates of the effect factory, one per template field of EffectManager and
// named like the field ("beiji1", "eff2_7", "buffEff4", "cardMd_7"), plus the
// factory object itself ("EffectManager") and the little dragon's shot
// ("dan_xl"). Projectile templates carry their projectile behaviour, one-shot
// effects remove themselves (UseOnceEff or ShiDrop); templates whose behaviour
// belongs to another area (hero skill objects, crystal skill shots, the coin,
// card spells and towers) are a plain picture that the owner dresses with
// dressEffectTemplate.
#include <functional>
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

void registerEffectTemplates(engine::Engine& e);

// Adds a step run on every new copy of the effect template `templateName`,
// after the copy is built and before its components awake: the way other areas
// put their behaviour on the factory's templates, e.g.
//   dressEffectTemplate(e, "eff_72", [](engine::GameObject* go) { go->addComponent<soKillDan>(); });
// Steps run in the order they were added; they work whether added before or
// after registerEffectTemplates. Add each step once per engine (from the
// area's own register function): a step added twice runs twice.
void dressEffectTemplate(engine::Engine& e, const std::string& templateName,
                         std::function<void(engine::GameObject*)> dress);
