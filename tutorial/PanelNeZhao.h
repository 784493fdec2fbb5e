#pragma once
// The first soldier card (paused): its ring selects hand card 1 and shows a tap
// catcher that resumes the battle; the next tap on the field places the soldiers.
#include "tutorial/TeachPanel.h"

class PanelNeZhao : public TeachPanel {
public:
    ObjRef card1;
    ObjRef tourange;
    ObjRef node;
    ObjRef texShowFs;

    void clQuan2();

protected:
    void start() override;
    void frame(float dt) override;
    Clock clock() const override { return Clock::frames; }
};
