#pragma once
// Fishing configuration: the pools of one scene.
#include <vector>

#include "core/Pool.h"

struct Scene {
    int fishTypeCount = 0;
    std::vector<Pool> Pools;
};
