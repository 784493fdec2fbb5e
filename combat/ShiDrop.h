#pragma once
// Removed once it has lived 2 s.
#include "engine/Behaviour.h"

class ShiDrop : public engine::Behaviour {
public:
    float timer = 0;

protected:
    void update() override;
};
