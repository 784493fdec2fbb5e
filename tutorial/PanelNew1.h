#pragma once
// The intro of the first battle: the mage and the knight speak in turn, then
// the panel closes and the battle screen starts the battle.
#include "engine/Ref.h"
#include "tutorial/TeachPanel.h"

class UIManager;

class PanelNew1 : public TeachPanel {
public:
    engine::Ref<UIManager> uim;
    ObjRef texShowFs, texShowQs;
    ObjRef logFs, logQs;

    // The skip control: ends the intro, changes speaker, or completes the text.
    void test();

protected:
    void start() override;
    void frame(float dt) override;

private:
    void speaker(bool mage);
    void finish();
};
