#pragma once
// Lobby lesson on the hero page, step 2: the ring wears the best equipment,
// two closing texts follow, then the hero page gives way to the sign-in.
#include "engine/Routine.h"
#include "tutorial/TeachPanel.h"

class PanelNew3_3 : public TeachPanel {
public:
    ObjRef cavas;  // the lobby canvas with UISetting

    void clQuan2();

protected:
    void start() override;
    void frame(float dt) override;

private:
    engine::Routine toSignIn();
};
