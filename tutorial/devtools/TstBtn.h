#pragma once
// Developer test button that slides its own object.
#include "engine/Behaviour.h"

class TstBtn : public engine::Behaviour {
public:
    // Tweens the local position to (0.2, 0.2, 0.2) over 0.5 s.
    void move();
};
