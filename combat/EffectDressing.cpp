/*
 * Runs a template's steps in the order added; unknown names do nothing.
 */
#include "combat/EffectDressing.h"

void EffectDressing::apply(const std::string& templateName, engine::GameObject* go) const {
    auto it = steps_.find(templateName);
    if (it == steps_.end()) return;
    for (const Step& s : it->second) s(go);
}
