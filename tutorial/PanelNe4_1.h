#pragma once
// Card-recruit lesson, step 1 (on the pre-battle panel's card button): its
// ring opens the card collection and the next step.
#include "tutorial/TeachPanel.h"

class PanelNe4_1 : public TeachPanel {
public:
    ObjRef tchNe4_2;
    ObjRef cavas;   // the lobby canvas with UISetting
    ObjRef warcfg;  // the pre-battle panel
    ObjRef btnGo;

    void clQuan();

protected:
    void start() override;
    void frame(float dt) override;
};
