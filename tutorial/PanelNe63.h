#pragma once
// Placement lesson, step 3: a tap on the ring puts the selected card down
// again, ends the lesson for good and lets the battle run.
#include "tutorial/TeachPanel.h"

class PanelNe63 : public TeachPanel {
public:
    // The first button of the built-card panel.
    ObjRef cavas;
    ObjRef texShowFs;

    void clQuan2();

protected:
    void start() override;
    void frame(float dt) override;
    Clock clock() const override { return Clock::real; }
};
