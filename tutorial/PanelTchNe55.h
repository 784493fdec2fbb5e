#pragma once
// Building-slot lesson, last step: two texts, then the ring on the start
// button ends the lesson and starts the battle.
#include "tutorial/TeachPanel.h"

class PanelTchNe55 : public TeachPanel {
public:
    ObjRef wcf;  // the pre-battle panel

    void clQuan2();

protected:
    void start() override;
    void frame(float dt) override;
};
