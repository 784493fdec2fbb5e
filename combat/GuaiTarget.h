#pragma once
// The targeting rule shared by heroes, soldiers, the little dragon and the
// crystal: which listed monsters may be picked, and which of them is picked.
// A monster whose object is being destroyed is never picked.
#include <limits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

class SpawnManager;

class GuaiTarget {
public:
    // A monster that is alive (its object not being destroyed).
    static bool alive(const engine::GameObject* guai);
    // Alive, not down and standing in the battle field.
    static bool canTarget(const engine::GameObject* guai);

    // The listed monsters that can be targeted closer to `from` than `range`, in list order.
    static std::vector<engine::GameObject*> within(const SpawnManager* s, engine::Vec3 from, float range);
    // The first listed monster that can be targeted closer than `range`.
    static engine::GameObject* firstWithin(const SpawnManager* s, engine::Vec3 from, float range);
    // The nearest listed monster that can be targeted closer than `range` (the first of equals).
    static engine::GameObject* nearest(const SpawnManager* s, engine::Vec3 from,
                                       float range = std::numeric_limits<float>::infinity());
    // The nearest of `list` (the first of equals); null for an empty list.
    static engine::GameObject* nearestOf(const std::vector<engine::GameObject*>& list, engine::Vec3 from);
    // Spreads units over the monsters: the nearest one no unit has claimed, else the nearest.
    // `claimed` and `free` get the candidates split by claim.
    static engine::GameObject* spreadPick(const std::vector<engine::GameObject*>& candidates, engine::Vec3 from,
                                          std::vector<engine::GameObject*>& claimed,
                                          std::vector<engine::GameObject*>& free);
};
