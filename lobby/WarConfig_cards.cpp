// Pre-battle panel: the hand-card slots, the card pool and the slot unlock.
#include <algorithm>
#include <string>

#include "core/CommonSet.h"
#include "core/PicsButtons.h"
#include "core/SingtonData.h"
#include "engine/RefUi.h"
#include "lobby/WarConfig.h"

// Runs the card side of the panel: fixed hands by level, the hand slots and their covers, the
// pool, and buying a slot. The saved hand lsHandCardCfg and openCardSlots decide what the slots
// show. Tapping a slot stores its number and card in whichCardBtn and beforCdID, and cl_poolCard
// reads them to append, swap or replace. clLockCard puts the price in priceZ, and clSureYes
// charges it, opens the slot and enters the same tap path. An empty list from fixedHand means the
// level has no fixed hand.
const std::vector<int>& WarConfig::fixedHand(int chapter, int level) {
    static const std::vector<int> none;
    static const std::vector<int> c1l9{1, 2, 4, 11, 12, 14};
    static const std::vector<int> c1l15{1, 2, 4, 12, 13, 18};
    static const std::vector<int> c2l5{1, 2, 4, 7, 11, 12, 13, 16};
    static const std::vector<int> c2l12{2, 3, 5, 6, 8, 11, 13, 19};
    static const std::vector<int> c2l20{1, 3, 8, 11, 12, 13, 18, 19};
    static const std::vector<int> c2l27{1, 4, 12, 13, 11, 10, 18, 19};
    if (chapter == 1) {
        if (level == 9) return c1l9;
        if (level == 15 || level == 22) return c1l15;
    } else if (chapter == 2) {
        if (level == 5) return c2l5;
        if (level == 12) return c2l12;
        if (level == 20) return c2l20;
        if (level == 27) return c2l27;
    }
    return none;
}

// Ranks 3 to 8 cost 200 to 700 in steps of 100, so rank 5 gives 100 * (5 - 1) = 400. Any other
// rank gives 0, which clLockCard takes as not for sale.
int WarConfig::slotPrice(int rank) { return rank >= 3 && rank <= 8 ? 100 * (rank - 1) : 0; }

// Entry i stands for card id i + 1. A card with no saved record counts as level 0 and keeps its
// lock.
void WarConfig::upCardState() {
    for (std::size_t i = 0; i < lsCardShowLock.size(); ++i) {
        const SavedCardMsg* card = sington->mysaveData.cardMsg(static_cast<int>(i) + 1);
        const int lv = card ? card->lv : 0;
        if (lv == 0) {
            engine::setShown(lsCardShowLock[i], true);
        } else {
            engine::setShown(lsCardShowLock[i], false);
            if (i < lsCardShowLv.size()) engine::setLabel(lsCardShowLv[i], std::to_string(lv));
        }
    }
}

// The larger of the hand size and numCardSlot wins, capped at 8: a hand of 6 with numCardSlot 4
// still gives 6 open slots, so no held card ends up behind a cover.
int WarConfig::openCardSlots() const {
    const SaveData& sv = sington->mysaveData;
    return std::min(8, std::max(static_cast<int>(sv.lsHandCardCfg.size()), sv.numCardSlot));
}

void WarConfig::setCardByCfg() {
    const std::vector<int>& hand = sington->mysaveData.lsHandCardCfg;
    const std::size_t n = std::min<std::size_t>({8, hand.size(), lsCardWton.size()});
    for (std::size_t i = 0; i < n; ++i) engine::setPicture(lsCardWton[i], CommonSet::getCardLogo(hand[i]));
    // Open slots still waiting for their card.
    const std::size_t open = std::min<std::size_t>(static_cast<std::size_t>(openCardSlots()), lsCardWton.size());
    for (std::size_t i = n; i < open; ++i) engine::setPicture(lsCardWton[i], GameData::logoPosAdd);
}

// Cover i belongs to slot i + 2, hence the minus one: with 4 open slots, covers 0 to 2 (slots 2 to
// 4) go and cover 3 (slot 5) stays.
void WarConfig::setLkZuan() { unlockCdImg(openCardSlots() - 1); }

void WarConfig::unlockCdImg(int num) {
    for (std::size_t i = 0; i < lsLockCardImg.size(); ++i)
        engine::setShown(lsLockCardImg[i], num <= 0 || static_cast<int>(i) >= num);
}

void WarConfig::cl_pos_Card(int which) {
    playSound(25);
    if (isCardMode()) {
        engine::setShown(tipKapai, true);
        return;
    }
    engine::setShown(tipKapai, false);
    const std::vector<int>& hand = sington->mysaveData.lsHandCardCfg;
    // Slots past the open ones sit behind their covers; an open slot past the
    // hand is empty (0).
    if (which < 1 || which > openCardSlots()) return;
    whichCardBtn = which;
    beforCdID = which <= static_cast<int>(hand.size()) ? hand[static_cast<std::size_t>(which - 1)] : 0;
    engine::setShown(showBing, true);
    engine::setShown(showHero, false);
}

void WarConfig::cl_poolCard(int cdid) {
    selCdID = cdid;
    playSound(26);
    engine::setShown(showHero_m3, false);
    engine::setShown(showHero, false);
    engine::setShown(showBing, false);
    // Picking the card already in the slot just closes the pools.
    if (beforCdID == selCdID) return;
    std::vector<int>& hand = sington->mysaveData.lsHandCardCfg;
    const bool inHand = std::find(hand.begin(), hand.end(), selCdID) != hand.end();
    if (beforCdID == 0) {
        // An empty open slot takes a card from outside the hand.
        if (!inHand && static_cast<int>(hand.size()) < openCardSlots()) {
            // The hand has no gaps, so the card lands in the first free slot, not necessarily the
            // tapped one: with 4 cards and 6 open slots, a tap on slot 6 fills slot 5.
            hand.push_back(selCdID);
            sington->SaveMyData();
        }
    } else if (inHand) {
        // Both cards are in the hand, so overwriting the slot would leave the chosen card there
        // twice.
        sington->huanCfgCd(beforCdID, selCdID);
    } else if (whichCardBtn >= 1 && whichCardBtn <= static_cast<int>(hand.size())) {
        // A card from outside the hand takes the slot; the replaced card leaves the hand.
        hand[static_cast<std::size_t>(whichCardBtn - 1)] = selCdID;
        sington->SaveMyData();
    }
    setCardByCfg();
}

void WarConfig::clLockCard(int rank) {
    playSound(26);
    const int price = slotPrice(rank);
    if (price == 0) return;
    const int open = openCardSlots();
    // Slots are sold in order: rank 6 needs exactly 5 open slots and an unlocked-card count of at
    // least 5. Rank 5 asks for 4 open slots and skips the card count.
    const bool offer = rank == 5 ? open == 4 : open == rank - 1 && sington->getCardUnlockNum() >= open;
    if (!offer) return;
    priceZ = price;
    engine::setLabel(txtZuan, std::to_string(price));
    engine::setShown(sureUnlock, true);
}

void WarConfig::clSureYes() {
    playSound(26);
    // The purchase opens the next slot once; the card pool then opens for it
    // so the player chooses its card. Without the diamonds nothing is taken.
    SaveData& sv = sington->mysaveData;
    const int open = openCardSlots();
    if (priceZ > 0 && open < 8) {
        if (sv.getZuan() < priceZ) {
            engine::setLabel(txtZuan, "钻石不足");
            return;
        }
        sv.setZuan(-priceZ);
        // Must be set before the calls below: they read openCardSlots, and cl_pos_Card would
        // reject slot open + 1 as still closed.
        sv.numCardSlot = open + 1;
        sington->SaveMyData();
        setCardByCfg();
        priceZ = 0;
        engine::setShown(sureUnlock, false);
        setLkZuan();
        cl_pos_Card(open + 1);
        return;
    }
    engine::setShown(sureUnlock, false);
    priceZ = 0;
    setLkZuan();
}

void WarConfig::clSureNo() {
    playSound(26);
    engine::setShown(sureUnlock, false);
}

void WarConfig::chaCardPanel() {
    engine::setShown(showBing, false);
    playSound(26);
}
