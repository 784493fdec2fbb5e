#pragma once
// The knight's change into the sky dragon: the mage warns of the giants, the
// knight asks for the change; the ring on the knight opens its switch buttons,
// the ring on the right button changes it, then the follow-up tip opens.
#include "engine/Ref.h"
#include "tutorial/TeachPanel.h"

class UIManager;
class ShuijingManager;

class PanelHuan : public TeachPanel {
public:
    static inline const std::string text1 = "小心，前 方 出 现 护甲 较高 的 巨 人 怪！";
    static inline const std::string text2 = "对付 这类 敌人 适合 法系 输出 的 职业，快来 试试 给我 转职 飞龙 骑士吧！";

    engine::Ref<UIManager> uim;
    engine::Ref<ShuijingManager> sjm;
    ObjRef logoFs, logoQs;
    ObjRef bgImg;
    ObjRef offAdd;

    void dobyStep();
    void clQuan();
    void clQuan2();
    void resetState();
    void chaOffAdd();

protected:
    void start() override;
    void frame(float dt) override;
    Clock clock() const override { return Clock::real; }

private:
    // Battle seconds until the tip opens after the change (negative: none due). A
    // frame count-down, not a routine: a perk deal may hide the lessons meanwhile,
    // and hiding them would end a routine.
    float offAddIn_ = -1;
};
