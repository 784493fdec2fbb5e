#pragma once
// One row per hero kind: what the game looks up by kind. The rows are written
// with the heroes (heroes/HeroKinds.cpp); a new kind is its controller and one row.
#include <span>
#include <string>
#include <string_view>

#include "core/GameData.h"

namespace engine {
class GameObject;
}
class HeroBase;

struct HeroKind {
    GameData::HeroType type = GameData::HeroType::Nobody;
    const std::string* tag = nullptr;
    // The kind's controller on an object (nullptr: no controller is looked for).
    HeroBase* (*controllerOn)(engine::GameObject* go) = nullptr;
};

// The rows, in the order a controller is looked for by kind or tag.
std::span<const HeroKind> heroKinds();
// The row of a kind; nullptr for a kind without one (nobody, soldiers, cards).
const HeroKind* heroKind(GameData::HeroType ht);
// The row of a tag; nullptr when no kind has it.
const HeroKind* heroKindOfTag(std::string_view tag);
// The soldier controller on an object: what a lookup of any other kind finds.
HeroBase* soldierOn(engine::GameObject* go);
