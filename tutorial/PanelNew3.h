#pragma once
// Lobby lesson on the hero page, step 1: the ring levels the hero up and
// hands over to the equipment step.
#include "tutorial/TeachPanel.h"

class PanelNew3 : public TeachPanel {
public:
    ObjRef tchNe3_3;
    ObjRef cavas;  // the lobby canvas with UISetting

    void clQuan2();

protected:
    void start() override;
    void frame(float dt) override;
};
