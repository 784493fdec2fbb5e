#pragma once
// A mine's explosion: once its clip has played it hurts every listed monster
// within 3, shows the blast and shakes the camera a little.
#include <memory>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"

class juji_touch : public engine::Behaviour {
public:
    std::shared_ptr<AttackEventArgs> args;
    int skLv = 0;

    void leibao();

protected:
    void start() override;
    void update() override;
};
