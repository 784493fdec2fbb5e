#pragma once
// A two-tap overlay of the pre-battle panel: the first tap moves it onto a
// pool and opens the pool, the second tap takes the pick and closes it.
#include "engine/Ref.h"
#include "tutorial/TeachPanel.h"

class WarConfig;

class TeachCfgStep : public TeachPanel {
public:
    ObjRef warCfg;
    engine::Ref<WarConfig> wcf;
    ObjRef bg, hero, Txt;
    // From the slot to the pool's entry.
    engine::Vec3 shift;

    void dobyStep();

protected:
    void start() override;
    void frame(float /*dt*/) override {}
    virtual void openPool(WarConfig& w) = 0;
    virtual void takePick(WarConfig& w) = 0;

private:
    void speechShown(bool on);
};
