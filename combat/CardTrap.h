#pragma once
// Base of the two traps: armed for 10 s, tests for monsters every 0.4 s and
// bursts once on every monster around where it was placed.
#include <string>
#include <vector>

#include "combat/CardSpell.h"

class CardTrap : public CardSpell {
public:
    std::vector<int> guaiIDList;

    void booom();

protected:
    struct Kind {
        int card;            // card id of the hit record
        float trigger;       // a monster this near sets it off
        float blast;         // radius of the burst around the placed point
        int burstEffect;     // visual left by the burst
        const char* logWord;
    };
    explicit CardTrap(Kind k) : kind_(k) {}

    void start() override;
    void update() override;

private:
    Kind kind_;
};
