#pragma once
// A list of texts with an index.
#include <string>
#include <vector>

struct LocalList {
    int l0_Index = 0;
    std::vector<std::string> locstrlist;
};
