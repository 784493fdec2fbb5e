#pragma once
// The numbers a monster kind goes by in the tables. They are written in the
// monster kind table (combat/GuaiCtrl.cpp), one row per kind.
#include <span>

#include "core/GameEnums.h"

struct GuaiNumbers {
    GameData::GuaiType kind = GameData::GuaiType::SlameHg;
    int row = 0;   // its row in Text/guaiData.csv (0: none)
    int wave = 0;  // its number in the wave tables (0: none)
};

// Every kind's numbers, in kind order.
std::span<const GuaiNumbers> guaiNumbers();
