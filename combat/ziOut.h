#pragma once
// Floating number: the label on its object punches, rises and fades, and the
// object is removed 1.5 s after its first frame.
#include "engine/Behaviour.h"
#include "engine/Routine.h"

class ziOut : public engine::Behaviour {
public:
    void flyUp();
    engine::Routine delayDestroy();

protected:
    void start() override;
};
