#pragma once
// Card-recruit lesson, card 1: recruit sword soldiers, build them and finish
// the build at once with diamonds, one ring a step.
#include "engine/Ref.h"
#include "tutorial/TeachPanel.h"

class CardBean;
class CardMgr;

class PanelNe4_2 : public TeachPanel {
public:
    ObjRef tchNe43, tchNe43_1, tchNe44, tchNe441, tchNe45;
    engine::Ref<CardBean> card1;
    engine::Ref<CardMgr> cardMgr;

    void clQuan();
    void clQuan43();
    void clQuan431();
    void clQuan44();
    void clQuan441();

protected:
    void start() override;
    void frame(float dt) override;
    Clock clock() const override { return Clock::frames; }
};
