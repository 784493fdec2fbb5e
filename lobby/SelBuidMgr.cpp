/*
 * Fills the five building slots and sells the last three. A tap on a slot stores its rank and
 * opens the card list; setBySel later puts the chosen id into that slot and hides the list, so
 * clPosBuid has to come first for the right slot to be filled. Purchases spend diamonds, lift the
 * covers and save at once. setBdCfg finally hands the chosen ids to SingtonData.
 */
#include "lobby/SelBuidMgr.h"

#include "core/AudioManager.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/RefUi.h"
#include "engine/Tagged.h"
#include "lobby/ShowBdMgr.h"
#include "lobby/selBuidBtn.h"

void SelBuidMgr::awake() {
    sington = SingtonData::getInstance();
    audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
}

void SelBuidMgr::start() { upLocks(); }

void SelBuidMgr::playSound(int number) {
    if (auto* a = audio_m.get()) a->playEffct(number);
}

void SelBuidMgr::upLocks() {
    // A lockPosBd flag is true once the slot is bought, hence the negation: false keeps the cover
    // up.
    const SaveData& sv = sington->mysaveData;
    engine::setShown(btnLock3, !sv.lockPosBd3);
    engine::setShown(btnLock4, !sv.lockPosBd4);
    engine::setShown(btnLock5, !sv.lockPosBd5);
    engine::setShown(lockZuan4, !sv.lockPosBd4);
    engine::setShown(lockZuan5, !sv.lockPosBd5);
}

void SelBuidMgr::clPosBuid(int rank) {
    playSound(26);
    engine::setShown(showBuid, true);
    if (auto* go = showBuid.get())
        if (auto* list = go->getComponent<ShowBdMgr>()) list->initBuids();
    selRank = rank;
}

void SelBuidMgr::setBySel(int id) {
    playSound(26);
    for (std::size_t i = 0; i < lsBtnBuid.size(); ++i) {
        auto* go = lsBtnBuid[i].get();
        auto* btn = go ? go->getComponent<selBuidBtn>() : nullptr;
        if (!btn) continue;
        // Ranks count from 1, so rank 3 fills index 2. Another slot already holding this id is
        // emptied, which keeps a card in one slot at a time.
        if (static_cast<int>(i) + 1 == selRank) btn->initById(id);
        else if (btn->id == id) btn->backToNull();
    }
    engine::setShown(showBuid, false);
}

void SelBuidMgr::setBySelTch(int id) {
    const SavedCardMsg* card = sington->mysaveData.cardMsg(id);
    if (card && card->yesBuid > 0) setBySel(id);
}

void SelBuidMgr::clLockbtn3() {
    SaveData& sv = sington->mysaveData;
    if (sv.lockPosBd3 || sv.getZuan() < kPrice3) return;
    sv.setZuan(-kPrice3);
    sv.lockPosBd3 = true;
    engine::setShown(btnLock3, false);
    sington->SaveMyData();
}

void SelBuidMgr::clLockbtn4() {
    SaveData& sv = sington->mysaveData;
    // Slot 4 needs slot 3 first. A balance of exactly 400 is enough and leaves 0.
    if (sv.lockPosBd4 || !sv.lockPosBd3 || sv.getZuan() < kPrice4) return;
    sv.setZuan(-kPrice4);
    sv.lockPosBd4 = true;
    engine::setShown(btnLock4, false);
    engine::setShown(lockZuan4, false);
    sington->SaveMyData();
}

void SelBuidMgr::clLockbtn5() {
    SaveData& sv = sington->mysaveData;
    if (sv.lockPosBd5 || !sv.lockPosBd4 || sv.getZuan() < kPrice5) return;
    sv.setZuan(-kPrice5);
    sv.lockPosBd5 = true;
    engine::setShown(btnLock5, false);
    engine::setShown(lockZuan5, false);
    sington->SaveMyData();
}

void SelBuidMgr::doInit() {
    for (const ObjRef& slot : lsBtnBuid)
        if (auto* go = slot.get())
            if (auto* btn = go->getComponent<selBuidBtn>(); btn && btn->id > 0) btn->initById(btn->id);
}

// Appends in slot order and skips empty slots, so ids 5, 0, 7 add 5, 7; a position in lsBdCfg is
// not a slot rank.
void SelBuidMgr::setBdCfg() {
    for (const ObjRef& slot : lsBtnBuid)
        if (auto* go = slot.get())
            if (auto* btn = go->getComponent<selBuidBtn>(); btn && btn->id != 0) sington->lsBdCfg.push_back(btn->id);
}
