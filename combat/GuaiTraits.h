#pragma once
// What the monster code asks of a kind beyond its set-up values: one field
// of each row of the kind table (combat/GuaiCtrl.cpp).
#include "core/GameEnums.h"

struct GuaiTraits {
    // Front shield: physical hits from the front do nothing, hits from behind half,
    // the soldiers' arrows none; it measures its reach from its own position.
    bool frontShield = false;
    bool armoured = false;       // takes a fifth of physical damage
    bool bat = false;            // the iron ball does not knock it back
    bool seeksNoTarget = false;  // never picks a target of its own
    bool controlImmune = false;  // control buffs do not take
    bool splits = false;         // splits on entering the field and at half life
    bool castClock = false;      // its skill clock runs down while it waits to cast
    bool skillClock = false;     // its skill clock runs down every frame
    bool idlesAfterWindUp = false;  // a finished wind-up goes back to idle, not on to the strike
};

// The traits of a kind; a kind outside the table has none.
const GuaiTraits& guaiTraits(GameData::GuaiType gt);
