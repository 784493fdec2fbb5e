#pragma once
// The floating-text layer: red damage numbers over the monsters.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Prefab.h"

class piaozi : public engine::Behaviour {
public:
    // Template of a red floating text.
    engine::Prefab hong{"piaozi_hong"};
    int lv = 0;

    // Shows `zi` over the world point when `ifhong` is not 0.
    void showzi(int ifhong, const std::string& zi, float x, float y, float z);
};
