#pragma once
// One day cell of the sign-in screen: its make-up button, claimed tick and overlay.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class QianMgr;

class qianBean : public engine::Behaviour {
public:
    int dayRank = 0;  // 1 to 28
    engine::Ref<QianMgr> qian;
    engine::Ref<engine::GameObject> btnBu, gou, bgHei;

    void initSet();
    // The make-up button: video 7 for this cell.
    void clBuqian();
    // Makes up the cell's missed day.
    void clGet();
    void rewardBu() { clGet(); }
};
