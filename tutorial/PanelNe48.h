#pragma once
// Card-recruit lesson, last step: back to the level map, where a ring on
// round 4 opens level 1-4 again.
#include "tutorial/TeachPanel.h"

class PanelNe48 : public TeachPanel {
public:
    ObjRef cavas;   // the lobby canvas with UISetting
    ObjRef TchNe49;  // the overlay on round 4 of the level map

    void clQuan();
    void clRound();

protected:
    void start() override;
    void frame(float dt) override;
    Clock clock() const override { return Clock::frames; }
};
