#pragma once
// Timed mark: removed once it has lived 3.7 s.
#include "engine/Behaviour.h"

class zhunxing2 : public engine::Behaviour {
public:
    float timer = 0;

protected:
    void update() override;
};
