#pragma once
// Paralysis trap (card 18): a monster within 1.7 sets it off; every monster
// within 3 of the placed point is paralysed and hurt.
#include "combat/CardTrap.h"

class csk_majing : public CardTrap {
public:
    csk_majing() : CardTrap({18, 1.7f, 3, 51, "麻痹"}) {}
};
