#pragma once
// Poison trap (card 19): a monster within 1.2 sets it off; every monster
// within 2 of the placed point is poisoned and hurt.
#include "combat/CardTrap.h"

class csk_dujing : public CardTrap {
public:
    int totole = 0;
    int rank = 0;
    float nextCD = 0;

    csk_dujing() : CardTrap({19, 1.2f, 2, 49, "中毒"}) {}
};
