#pragma once
// Placement lesson, step 1: points at the first built-card button; a tap on
// the ring presses it and opens the next step. The battle stays paused.
#include "tutorial/TeachPanel.h"

class PanelTchNe6 : public TeachPanel {
public:
    ObjRef tchNe6_2;
    // The first button of the built-card panel.
    ObjRef cavas;
    ObjRef texShowFs;

    void clQuan2();

protected:
    void start() override;
    void frame(float dt) override;
    Clock clock() const override { return Clock::real; }
};
