#pragma once
// Name and icon of a good as the shop and the shells show it.
#include <string>

struct goodData;

namespace goodlooks {

struct Look {
    std::string name;
    std::string icon;
};

// False for a kind without a look.
bool lookOf(const goodData& gd, Look& out);

}  // namespace goodlooks
