#pragma once
// One row per card id: everything the game looks up by card. A new card is
// one row (core/CardKinds.cpp) beside its rows in Text/CardData.csv.
#include <span>

#include "core/GameEnums.h"

struct CardKind {
    int id = 0;
    GameData::CardType type = GameData::CardType::fashu;
    // The soldier a soldier card calls, the tower a tower card builds, the spell of a spell card.
    GameData::HeroType soldier = GameData::HeroType::Nobody;
    GameData::TowerType tower = GameData::TowerType::noting;
    GameData::FashuType spell = GameData::FashuType::noting;
    int cd = 8;          // cooldown by card id
    int soldierCd = 9;   // cooldown by soldier kind
    int price = 50;
    // Gold to make one at a level: base + step * level.
    int buildBase = 1000;
    int buildStep = 0;
    bool castable = true;  // whether a battle lets it be cast (else the hand shows it closed)
};

std::span<const CardKind> cardKinds();
// The row of a card id; nullptr for an id without one.
const CardKind* cardKind(int id);
// The row of the card that calls a soldier kind; nullptr for any other kind.
const CardKind* soldierCard(GameData::HeroType ht);
