#pragma once
// Healing totem (card 11): for 10 s, a little more than once a second, heals
// every hero and soldier on the field within 4 of it.
#include "combat/CardSpell.h"

class csk_nai : public CardSpell {
public:
    int lv = 1;

    void nai();

protected:
    void start() override;
    void update() override;
};
