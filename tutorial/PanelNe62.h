#pragma once
// Placement lesson, step 2: asks for a tap on the field; once its text is out
// the battle runs and the next press leads to step 3 (NoSeeTch62).
#include "tutorial/TeachPanel.h"

class PanelNe62 : public TeachPanel {
public:
    ObjRef texShowFs;

    void clQuan2();

protected:
    void start() override;
    void frame(float dt) override;
    Clock clock() const override { return Clock::real; }
};
