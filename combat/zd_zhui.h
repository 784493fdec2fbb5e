#pragma once
// Test-scene shot: steered to a fixed point, hits nothing.
#include "combat/SteeredShot.h"
#include "engine/Math.h"

class zd_zhui : public SteeredShot {
public:
    zd_zhui() { destination = {4.9f, 0, 0}; }
    // Where the shooter stands; a shot starting below it turns the other way.
    engine::Vec3 playPos;

protected:
    void start() override;
    void update() override;
};
