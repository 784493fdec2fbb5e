#pragma once
// The standalone centaur: locks the knight when it comes within 5 and fewer
// than three others focus on it, fights it, and otherwise waits at its end
// point beside the crystal.
#include "combat/MoverFighter.h"

class RenmaAMove : public MoverFighter {
public:
    RenmaAMove* sj = nullptr;
    RenmaAMove();

protected:
    void update() override;

private:
    void walkOn(engine::Vec3 goal, float dt);
};
