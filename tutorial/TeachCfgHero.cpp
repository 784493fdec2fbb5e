// Pre-battle lesson, the hero slot.
#include "tutorial/TeachCfgHero.h"

#include "core/SingtonData.h"
#include "lobby/WarConfig.h"

void TeachCfgHero::openPool(WarConfig& w) { w.TeachCfgCl1(); }

void TeachCfgHero::takePick(WarConfig& w) {
    w.TeachCfgCl2();
    // Clearing and saving come before the card half opens, so the cleared flag is stored even if
    // that half is abandoned.
    sington->mysaveData.ifTeachCfgHero = false;
    sington->SaveMyData();
    setShown(w.teachCfgCard, true);
}
