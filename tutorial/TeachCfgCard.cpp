// Pre-battle lesson, the card slot.
#include "tutorial/TeachCfgCard.h"

#include <algorithm>

#include "core/SingtonData.h"
#include "lobby/WarConfig.h"

// Both hooks receive the WarConfig that dobyStep has already checked, so neither tests it for
// null.
void TeachCfgCard::openPool(WarConfig& w) { w.TeachCfgCd1(); }

void TeachCfgCard::takePick(WarConfig& w) {
    w.TeachCfgCd2();
    SaveData& sv = sington->mysaveData;
    sv.ifTeachCfgHero = false;
    if (SavedCardMsg* c = sington->sCardObj(2)) c->lv = 1;
    // The search keeps 2 from entering the hand list twice. The list is filled even when sCardObj
    // gives null.
    if (std::find(sv.lsHandCardCfg.begin(), sv.lsHandCardCfg.end(), 2) == sv.lsHandCardCfg.end())
        sv.lsHandCardCfg.push_back(2);
    w.upCardState();
    w.setLkZuan();
    w.setCardByCfg();
    sington->SaveMyData();
}
