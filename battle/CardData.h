#pragma once
// The card a hand-card object stands for. The battle screen writes `id` and
// `cardType` when it deals; the drag handler reads `id`.
#include <string>

#include "core/GameEnums.h"
#include "engine/Behaviour.h"

class CardData : public engine::Behaviour {
public:
    int id = 0;
    int lv = 0;
    GameData::CardType cardType = GameData::CardType::bing;
    GameData::HeroType ht = GameData::HeroType::Nobody;
    GameData::FashuType ft = GameData::FashuType::noting;
    GameData::TowerType tt = GameData::TowerType::noting;
    int level = 0;
    int price = 0;
    int cd = 0;
    int hp = 0;
    int gong = 0;
    float xishu = 0;
    int wuFang = 0;
    int moFang = 0;
    bool isMagic = false;
    std::string logoPos;
};
