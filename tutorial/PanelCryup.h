#pragma once
// The crystal-upgrade step (paused): two taps open the crystal's upgrade ring
// and upgrade the crystal; it can be shown again.
#include "engine/Ref.h"
#include "tutorial/TeachPanel.h"

class UIManager;
class ShuijingManager;
class SpawnManager;

class PanelCryup : public TeachPanel {
public:
    engine::Ref<UIManager> uim;
    ObjRef sjObj;
    engine::Ref<ShuijingManager> sjm;
    engine::Ref<SpawnManager> spm;
    ObjRef bg, hero, Txt;

    void dobyStep();

protected:
    void start() override;
    void frame(float /*dt*/) override {}

private:
    void speechShown(bool on);
};
