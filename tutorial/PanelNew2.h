#pragma once
// The outro of the first battle: reveals its text, then its confirm control
// returns to the lobby and marks the outro seen.
#include "engine/Ref.h"
#include "tutorial/TeachPanel.h"

class UIManager;

class PanelNew2 : public TeachPanel {
public:
    engine::Ref<UIManager> uim;
    ObjRef btnSure;
    ObjRef texShowFs;

    void clQuan();

protected:
    void start() override;
    void frame(float dt) override;
};
