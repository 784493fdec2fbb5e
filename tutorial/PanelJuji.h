#pragma once
// The sniper-summon step (paused by the battle screen): two taps open hero
// circle 2 and summon the sniper through the crystal.
#include "engine/Ref.h"
#include "tutorial/TeachPanel.h"

class UIManager;
class ShuijingManager;

class PanelJuji : public TeachPanel {
public:
    engine::Ref<UIManager> uim;
    engine::Ref<ShuijingManager> sjm;

    void dobyStep();

protected:
    void start() override;
    void frame(float /*dt*/) override {}
};
