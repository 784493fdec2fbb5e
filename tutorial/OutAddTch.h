#pragma once
// The tip after the knight's change: a resting hero slowly heals. Closes 2.5 s
// after its text, or on a tap; then the sky dragon casts its main skill.
#include "tutorial/TeachPanel.h"

class OutAddTch : public TeachPanel {
public:
    static inline const std::string text = "切 换 下 场 的 职 业 会 缓 慢 恢 复 生 命 值。";

    void clCha();

protected:
    void start() override;
    void frame(float dt) override;
    Clock clock() const override { return Clock::tip; }
};
