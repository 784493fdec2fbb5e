#pragma once
// Statistics of one card at its saved level.
#include <string>

#include "core/GameEnums.h"

class CardDatObj {
public:
    int Id = 0;
    int lv = 0;
    GameData::CardType ct = GameData::CardType::bing;
    std::string name;
    std::string info;
    std::string type;
    bool isMagic = false;
    int hp = 0;
    int atk = 0;
    int wf = 0;  // physical defence
    int mf = 0;  // magic defence
    std::string atkSped;  // attack interval
    int speed = 0;
    int upCost = 0;
    int cost = 0;
    int cd = 0;
    int focusNum = 0;  // taunt
    std::string target;

    // Card kind from the id: 1 to 6 soldiers, 7 to 10 towers, others spells.
    static GameData::CardType kindOf(int id);
    // Sets `ct` from `Id`.
    void set();
};
