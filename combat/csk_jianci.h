#pragma once
// Spike field (card 16): for 30 s, a little more than once a second, hurts
// every monster within 2.5 of where it was placed.
#include <vector>

#include "combat/CardSpell.h"

class csk_jianci : public CardSpell {
public:
    std::vector<int> guaiIDList;

    void booom();

protected:
    void start() override;
    void update() override;
};
