#pragma once
// Fishing configuration: one pool of fish kinds.
#include <vector>

struct Pool {
    int MinNum = 0;
    int MaxNum = 0;
    std::vector<int> FishIDs;
};
