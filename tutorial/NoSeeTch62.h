#pragma once
// The invisible catcher of placement step 2: the first press after the step's
// text is out moves the step out of view and, half a second of battle later,
// pauses and opens step 3. It takes no press away from the field, so the same
// press also deploys the selected unit.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class NoSeeTch62 : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ne63;

    void onPress();

protected:
    void update() override;

private:
    bool pressed_ = false;
    // Battle seconds until step 3 opens (negative: not due). A count-down, not a
    // routine: a perk deal may hide the lessons meanwhile, which would end a routine.
    float nextIn_ = -1;
};
