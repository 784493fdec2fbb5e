/*
 * Create() sets four fields of the shared record, leaving the others untouched.
 */
#include "core/HeroBasicMsg.h"

GameData::HeroBasicMsg GameData::qishHBM{};

void GameData::Create() {
    qishHBM.level = 1;
    qishHBM.wuDamage = 2;
    qishHBM.needCard = 3;
    qishHBM.buyOfZuan = 4;
}
