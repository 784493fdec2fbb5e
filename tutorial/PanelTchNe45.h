#pragma once
// Card-recruit lesson, card 12: two thunderstorm spells, built and finished
// at once with diamonds.
#include "engine/Ref.h"
#include "tutorial/TeachPanel.h"

class CardBean;
class CardMgr;

class PanelTchNe45 : public TeachPanel {
public:
    ObjRef tchNe46, tchNe46_1, tchNe47, tchNe471, tchNe48;
    engine::Ref<CardBean> card12;
    engine::Ref<CardMgr> cardMgr;

    void clQuan();
    void clQuan46();
    void clQuan461();
    void clQuan47();
    void clQuan471();

protected:
    void start() override;
    void frame(float dt) override;
    Clock clock() const override { return Clock::frames; }
};
