#pragma once
// Hero panel placeholder behaviour: holds the panel's on- and off-screen positions.
#include "engine/Behaviour.h"
#include "engine/Math.h"

class UI_hero : public engine::Behaviour {
public:
    engine::Vec3 onlinePos_hero;
    engine::Vec3 offlinePos_hero;

    void onShutdown() {}
};
