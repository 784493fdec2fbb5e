#pragma once
// Developer pointer probe: logs every primary press.
#include "engine/Behaviour.h"

class NoTouch : public engine::Behaviour {
public:
    void Click();

protected:
    void update() override;
};
