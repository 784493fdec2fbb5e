#pragma once
// The monster component of every monster template: set-up by kind from the
// monster and level tables, difficulty, and the engine's start and frame calls.
#include "combat/GuaiBase.h"

class GuaiCtrl : public GuaiBase {
public:
    // Whole set-up for a monster kind, ending with setByDegree.
    void initSetByType(int gt);
    // Applies the difficulty and the wave to attack, life and speed.
    void setByDegree();

protected:
    void start() override;
    void update() override;

private:
    void kindValues(GameData::GuaiType gt);
};
