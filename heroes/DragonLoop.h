#pragma once
// What the earth and the sky dragon share over the controller loop: the
// waiting-state rules, the set-up when created and when first enabled (the
// first battle unlocks both passives), and a passive choice that turns to the
// target first and re-arms the timer in the passive's own state.
#include "heroes/HeroLoop.h"

class DragonLoop : public HeroLoop {
protected:
    explicit DragonLoop(GameData::HeroType kind);

    // When created: kind, shared data, statistics, no lock, online.
    void awakeDragon();
    // Facing right, no focus, every timer at 0, alive and not casting; the
    // passive timers start at the template's cooldowns (the table's arrive at start).
    void resetDragon();
    void start() override;
    void takePassive(float& timer, float cd, bool can, State st, bool turn, engine::Vec3 target) override;

private:
    GameData::HeroType kind_;
};
