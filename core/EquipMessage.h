#pragma once
// An equipment id with its name.
#include <string>

struct EquipMessage {
    int EquipId = 0;
    std::string EquipName;
};
