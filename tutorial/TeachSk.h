#pragma once
// The main-skill step (paused by the battle screen): 30 energy and the first
// hero's main skill on a tap of its ring once the text is complete.
#include "tutorial/TeachPanel.h"

class TeachSk : public TeachPanel {
public:
    static inline const std::string text =
        "战斗 中可以 不断 积攒能量， 能量 满槽后 可以 释放 英雄的 必杀技， 点击这里 释放 必杀技 吧！";

    void cl_TMSK();

protected:
    void start() override;
    void frame(float dt) override;
    Clock clock() const override { return Clock::tip; }
};
