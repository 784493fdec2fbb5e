#pragma once
// A delayed magnetic blast: 10 s after it starts it hurts every listed monster
// within 4 and goes.
#include <memory>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"

class juji_cibao : public engine::Behaviour {
public:
    std::shared_ptr<AttackEventArgs> args;
    float timer = 0;
    float herTime = 10;

    void show_cibao();

protected:
    void start() override;
    void update() override;
};
