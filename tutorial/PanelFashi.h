#pragma once
// The mage-summon step (paused): two texts, then two ring taps open hero
// circle 1 and summon the mage through the crystal, which unlocks it.
#include "engine/Ref.h"
#include "tutorial/TeachPanel.h"

class UIManager;
class ShuijingManager;

class PanelFashi : public TeachPanel {
public:
    static inline const std::string text1 =
        "击 杀 敌 人 可 以 获 取 召唤 币， 使用 召唤 币 可 以 升级 水晶、召唤 英雄 和友军 的支援。";
    static inline const std::string text2 = "你 受 伤 了， 召 唤 我 出 场 为 你 治 疗 吧！";

    engine::Ref<UIManager> uim;
    ObjRef sjObj;
    engine::Ref<ShuijingManager> sjm;

    void dobyStep();
    void clQuan();

protected:
    void start() override;
    void frame(float dt) override;
    Clock clock() const override { return Clock::mixed; }

private:
    void unlockMage();
};
