#pragma once
// One item cell of the treasure-shell panel.
#include "core/goodData.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class boxGoodBean : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;

    ObjRef ming, num, logo;
    int dayGoodId = 0;
    int count = 0;
    int detailId = 0;
    int priceZuan = 0;
    int priceGold = 0;

    // Draws kinds 1..11 (any other kind leaves the cell as it was).
    void initByData(const goodData& gd);
};
