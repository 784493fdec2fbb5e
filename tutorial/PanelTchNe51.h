#pragma once
// Building-slot lesson, step 1: puts card 1 into slot 1 and card 12 into
// slot 2 through four rings, then hands over to the start step.
#include "engine/Ref.h"
#include "tutorial/TeachPanel.h"

class SelBuidMgr;

class PanelTchNe51 : public TeachPanel {
public:
    ObjRef tchNe52, tchNe53, tchNe54, tchNe55;
    engine::Ref<SelBuidMgr> selBuidMgr;
    ObjRef showBuid;

    void clQuan2();
    void clQuan52();
    void clQuan53();
    void clQuan54();

protected:
    void start() override;
    void frame(float dt) override;
};
