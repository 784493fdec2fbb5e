#pragma once
// Rolling log (card 14): rolls towards +x at 5 units a second and knocks up
// each monster in front of it once; gone when it leaves the scene.
#include <memory>

#include "combat/HitOnce.h"
#include "core/CardEventArgs.h"

class csk_gunmu : public HitOnce {
public:
    std::shared_ptr<CardEventArgs> args;

protected:
    void start() override;
    void update() override;
};
