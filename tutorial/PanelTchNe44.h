#pragma once
// The speed-up hint of the card-recruit lesson.
#include "tutorial/TeachPanel.h"

class PanelTchNe44 : public TeachPanel {
public:
    void clQuan() {}

protected:
    void start() override;
    void frame(float dt) override;
    Clock clock() const override { return Clock::frames; }
};
