#pragma once
// Pre-battle lesson of level 1-2, second half: two taps unlock card 2 and put
// it into the hand.
#include "tutorial/TeachCfgStep.h"

class TeachCfgCard : public TeachCfgStep {
protected:
    void openPool(WarConfig& w) override;
    void takePick(WarConfig& w) override;
};
