// The hero controller of a kind, found on the object with a tag.
#include "core/CommonSet.h"
#include "core/HeroKind.h"
#include "core/HeroTags.h"
#include "engine/Engine.h"

HeroBase* CommonSet::getHero(GameData::HeroType ht, std::string herTag) {
    // The first row of the kind or of the tag names the controller class
    // looked for on the object with the tag.
    const engine::Engine& e = engine::Engine::current();
    for (const HeroKind& k : heroKinds()) {
        if (!k.controllerOn || (ht != k.type && herTag != *k.tag)) continue;
        engine::GameObject* go = e.findWithTag(herTag);
        return go ? k.controllerOn(go) : nullptr;
    }
    engine::GameObject* soldier = e.findWithTag(GameData::heroTagBing);
    return soldier ? soldierOn(soldier) : nullptr;
}
