#pragma once
// Hides its object timeOn seconds after each time it is shown.
#include "engine/Behaviour.h"

class HideAfterTime : public engine::Behaviour {
public:
    float timeOn = 1;
    float timer = 0;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
};
