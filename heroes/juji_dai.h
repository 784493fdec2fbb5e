#pragma once
// A laid mine: a monster within 1 sets it off (juji_touch); untouched for 30 s
// it goes without exploding.
#include <memory>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"

class juji_dai : public engine::Behaviour {
public:
    std::shared_ptr<AttackEventArgs> args;
    int skLv = 0;
    float exitCD = 30;
    float exitTimer = 0;

    void zhaoLei();

protected:
    void start() override;
    void update() override;
};
