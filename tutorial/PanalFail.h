#pragma once
// The tip of the player's first defeat: the rewards follow the share of
// monsters killed. Closes on a tap once its text is out.
#include "tutorial/TeachPanel.h"

class PanalFail : public TeachPanel {
public:
    static inline const std::string text =
        "奖励 物品 按照关卡 消灭敌人 的比率 计算， 所以即使 战斗失败 也不用 气馁呦！ 尝试去 升级英雄 和友军， 再接再厉吧！";

    void clCha();

protected:
    void start() override;
    void frame(float dt) override;
    Clock clock() const override { return Clock::tip; }
};
