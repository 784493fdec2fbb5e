#pragma once
// Wall (card 15): for card-15 level + 4 s removes every monster shot in
// flight that comes into the strip in front of it.
#include "engine/Behaviour.h"

class SingtonData;

class csk_qiang : public engine::Behaviour {
public:
    float goTime = 5;
    float timer = 0;
    SingtonData* sington = nullptr;

protected:
    void start() override;
    void update() override;
};
