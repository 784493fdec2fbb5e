#pragma once
// The one-time tip on the wishing screen: the goddess presents the wishes;
// its ring opens the wishing rules.
#include "tutorial/TeachPanel.h"

class TchQiyuan : public TeachPanel {
public:
    static inline const std::string text =
        "我是 守护 艾尔大陆 的 女神， 在这里 许愿 就能 获得 女神的 馈赠。 点击这里 可以 查看 许愿规则， 祝你 好运 ！";

    ObjRef qiyuan;  // the wishing screen

    void clQuan();
    void clCha();

protected:
    void start() override;
    void frame(float dt) override;
    Clock clock() const override { return Clock::tip; }

private:
    bool mayClose() const { return canClickNext || timer > 1.5f; }
};
