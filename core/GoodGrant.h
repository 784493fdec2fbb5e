#pragma once
// Pays a good into the save. The common kinds are paid alike on every screen:
// gold (1), diamonds (2), skill stones (3), crystals (4), a hero's cards (5, secId
// is the hero's number) and a card's shards (6; card 17's shards go to card 12).
// Battle drops add equipment (7 to 12), one piece of a material (15) and lucky
// gold (16). Callers pay their own further kinds first and save afterwards.
#include "core/goodData.h"

class SaveData;

class GoodGrant {
public:
    enum class Paid {
        Granted,
        NoTarget,   // a common kind whose hero or card the save does not have
        OtherKind,  // not a kind paid here
    };

    // Pays count of a common kind (count apart so that a share of a good can be paid).
    static Paid payCommon(SaveData& sv, const goodData& gd, int count);
    static Paid payCommon(SaveData& sv, const goodData& gd) { return payCommon(sv, gd, gd.count); }

    // Pays count of a battle drop: its own kinds, else a common one.
    static Paid payDrop(SaveData& sv, const goodData& gd, int count);
};
