/*
 * Sorts ids by upper bounds alone, so zero and negative ids count as soldiers.
 */
#include "core/CardDatObj.h"

GameData::CardType CardDatObj::kindOf(int id) {
    if (id <= 6) return GameData::CardType::bing;
    if (id <= 10) return GameData::CardType::tower;
    return GameData::CardType::fashu;
}

void CardDatObj::set() { ct = kindOf(Id); }
