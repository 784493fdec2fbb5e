#pragma once
// Pre-battle lesson of level 1-2, first half: two taps put the mage into hero
// slot 2, then the card half opens.
#include "tutorial/TeachCfgStep.h"

class TeachCfgHero : public TeachCfgStep {
protected:
    void openPool(WarConfig& w) override;
    void takePick(WarConfig& w) override;
};
