#pragma once
// The hint on selecting heroes: closes itself 3.5 s after its text is out, or
// on a tap, and lets the battle run.
#include "tutorial/TeachPanel.h"

class TeachXuan : public TeachPanel {
public:
    static inline const std::string text =
        "点击 英雄 即可 选中 英雄 来进行 操作, 也可以 通过左侧 的快捷键 来快速 选中。";

    void clCha();

protected:
    void start() override;
    void frame(float dt) override;
    Clock clock() const override { return Clock::tip; }
};
