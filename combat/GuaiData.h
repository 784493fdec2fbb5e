#pragma once
// Table values of a monster kept on its object; nothing reads them.
#include "engine/Behaviour.h"

class GuaiData : public engine::Behaviour {
public:
    int hp = 0;
    int gong = 0;
    int moFang = 0;
    int wuFang = 0;
    int up_gold = 0;
    int up_card = 0;
    bool ifWugong = false;
    float speed = 0;
};
