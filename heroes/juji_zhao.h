#pragma once
// A mine being laid: once its clip has played it leaves a mine (juji_dai) in
// its place with the same record and level.
#include <memory>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"

class juji_zhao : public engine::Behaviour {
public:
    std::shared_ptr<AttackEventArgs> args;
    int skLv = 0;

    void zhaoLei();

protected:
    void start() override;
    void update() override;
};
