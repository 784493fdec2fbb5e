// The hero page's equipment tab: the three slots of the shown hero, the stock
// list for an empty slot, wear, replace, take off, and the one-key buttons.
// A worn piece is out of stock: wearing takes one, taking off gives it back.
#include <string>

#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RefUi.h"
#include "engine/Transform.h"
#include "lobby/EquipHuan.h"
#include "lobby/EquipShow.h"
#include "lobby/UISetting.h"

namespace {

using Kind = GameData::EquipType;

// Negative ids stand for the pictures of empty slots. They go to getEquipLogo only; an empty slot
// is recorded as 0. resetEquips repeats the same three numbers, so change both together.
int emptyPicture(Kind kind) {
    switch (kind) {
        case Kind::wuqi: return -11;
        case Kind::fangju: return -12;
        default: return -13;
    }
}

// The highest owned piece of first, first + step, ..., last; 0 when none.
int highestOwned(int first, int last, int step) {
    // Ids rise through the loop, so the last hit is the highest: with 3 and 9 in stock, the range
    // 1 to 33 by 2 gives 9.
    int best = 0;
    for (int id = first; id <= last; id += step)
        if (CommonSet::getEquipSata(id) > 0) best = id;
    return best;
}

}  // namespace

EquipShow* UISetting::detailPopup() const { return eqIns1 ? eqIns1->getComponent<EquipShow>() : nullptr; }
EquipHuan* UISetting::comparePopup() const { return eqIns2 ? eqIns2->getComponent<EquipHuan>() : nullptr; }

// Returns a reference because setSlot writes the page's id through it.
int& UISetting::wornId(GameData::EquipType kind) {
    switch (kind) {
        case Kind::wuqi: return id_wq;
        case Kind::fangju: return id_fj;
        default: return id_ship;
    }
}

// The slot of `kind` shows and holds `id` (0: empty), in the page and the hero's record.
void UISetting::setSlot(GameData::EquipType kind, int id) {
    // Stock is not touched here; each caller moves the pieces itself. As the old id is
    // overwritten, a caller must read wornId before this call or the replaced piece can't go back
    // to stock.
    SavedHeroMsg& m = *sington->s_dataObj(selheroType);
    const int picture = id == 0 ? emptyPicture(kind) : id;
    switch (kind) {
        case Kind::wuqi:
            m.jian_id = id;
            if (eqObj_jian) eqObj_jian->setSprite(CommonSet::getEquipLogo(picture));
            break;
        case Kind::fangju:
            m.kai_id = id;
            if (eqObj_kai) eqObj_kai->setSprite(CommonSet::getEquipLogo(picture));
            break;
        default:
            m.jie_id = id;
            if (eqObj_jie) eqObj_jie->setSprite(CommonSet::getEquipLogo(picture));
            break;
    }
    wornId(kind) = id;
}

void UISetting::resetEquips(GameData::HeroType ht) {
    const SavedHeroMsg& m = *sington->s_dataObj(ht);
    id_wq = m.jian_id;
    id_fj = m.kai_id;
    id_ship = m.jie_id;
    if (eqObj_jian) eqObj_jian->setSprite(CommonSet::getEquipLogo(id_wq ? id_wq : -11));
    if (eqObj_kai) eqObj_kai->setSprite(CommonSet::getEquipLogo(id_fj ? id_fj : -12));
    if (eqObj_jie) eqObj_jie->setSprite(CommonSet::getEquipLogo(id_ship ? id_ship : -13));
}

// A filled slot opens the detail pop-up for the worn piece, an empty one opens the stock list.
// selEqType stays set afterwards and decides which slot wear, replace and take off act on.
void UISetting::slotTap(GameData::EquipType kind, int worn) {
    playSound(25);
    selEqType = kind;
    selEqID = worn;
    if (worn != 0) {
        ifDelSelf = true;
        if (eqIns1) eqIns1->transform()->setLocalPosition(eqInsPos1);
        if (EquipShow* s = detailPopup()) s->setByPar(worn, 3, static_cast<int>(selheroType));
        return;
    }
    if (eqPool) eqPool->setActive(true);
    ifDelSelf = false;
    // The probe is only a sample id that tells setLsByID which range to list; it needn't be in
    // stock. For weapons its parity matters: 2 lists the even ids for a magic hero, 1 the odd ids
    // for the others.
    int probe = 55;
    if (kind == Kind::wuqi) probe = magicHero(selheroType) ? 2 : 1;
    else if (kind == Kind::fangju) probe = 35;
    setLsByID(probe);
    showEqByLs();
}

void UISetting::bclWqBtn() { slotTap(Kind::wuqi, id_wq); }
void UISetting::bclFjBtn() { slotTap(Kind::fangju, id_fj); }
void UISetting::bclShipBtn() { slotTap(Kind::shipin, id_ship); }

void UISetting::setLsByID(int id) {
    lsEqIds.clear();
    int first = 52, last = 68, step = 1;
    switch (CommonSet::equipType(id)) {
        case Kind::wuqi:
            // Weapons share 1 to 34, split by parity: id 7 scans 1, 3, ... 33 and id 8 scans 2, 4,
            // ... 34. The list so stays with the weapon group of the id passed in.
            first = id % 2 == 1 ? 1 : 2;
            last = 34;
            step = 2;
            break;
        case Kind::fangju:
            first = 35;
            last = 51;
            break;
        default: break;
    }
    for (int i = first; i <= last; i += step)
        if (CommonSet::getEquipSata(i) > 0) lsEqIds.push_back(i);
}

void UISetting::showEqByLs() {
    // Cell i shows lsEqIds[i], the pairing aClPoolPos relies on. Spare cells are hidden and
    // blanked; pieces beyond the last cell stay in the list without being drawn.
    for (std::size_t i = 0; i < lsEqShow.size(); ++i) {
        const ObjRef& cell = lsEqShow[i];
        const bool used = i < lsEqIds.size();
        engine::setShown(cell, used);
        engine::setPicture(cell, CommonSet::getEquipLogo(used ? lsEqIds[i] : 0));
        engine::setLabel(cell, used ? std::to_string(CommonSet::getEquipSata(lsEqIds[i])) : std::string());
    }
}

void UISetting::aClPoolPos(int pos) {
    // The list can be shorter than the row of cells, so a position past its end is ignored.
    if (pos < 0 || pos >= static_cast<int>(lsEqIds.size())) return;
    const int id = lsEqIds[static_cast<std::size_t>(pos)];
    // ifDelSelf tells the two uses of the list apart: set, the tapped piece is compared with the
    // worn selEqID; clear, it is offered for an empty slot.
    if (ifDelSelf) {
        if (eqIns2) eqIns2->transform()->setLocalPosition(eqInsPos2);
        if (EquipHuan* h = comparePopup()) h->setByPar(id, selEqID);
        return;
    }
    if (eqIns1) eqIns1->transform()->setLocalPosition(eqInsPos1);
    if (EquipShow* s = detailPopup()) s->setByPar(id, 1, static_cast<int>(selheroType));
}

void UISetting::aClChuan(int id) {
    playSound(46);
    // A piece no longer in stock (taken meanwhile) is not worn.
    if (id < 1 || CommonSet::getEquipSata(id) <= 0) return;
    CommonSet::setEquipSataAdd(id, -1);
    // A piece worn meanwhile (one-key wear) goes back to stock rather than vanish.
    if (const int before = wornId(selEqType); before != 0) CommonSet::setEquipSataAdd(before, 1);
    setSlot(selEqType, id);
    if (eqPool) eqPool->setActive(false);
    hideLocal(eqIns1);
    resetIns(selheroType);
    sington->SaveMyData();
}

// Opens the stock list for a replacement. The id gives the kind to list, and setting ifDelSelf
// makes the next tap in the list open the comparison.
void UISetting::aClHuan(int id) {
    playSound(25);
    if (eqPool) eqPool->setActive(true);
    ifDelSelf = true;
    setLsByID(id);
    showEqByLs();
    hideLocal(eqIns1);
}

void UISetting::aClTihuan(int id) {
    playSound(46);
    if (id < 1 || CommonSet::getEquipSata(id) <= 0) return;
    // Read before setSlot overwrites it. Replacing piece 3 with piece 5 takes one 5 from stock and
    // returns one 3; if both are the same piece, the two changes cancel out.
    const int before = wornId(selEqType);
    setSlot(selEqType, id);
    CommonSet::setEquipSataAdd(id, -1);
    if (before != 0) CommonSet::setEquipSataAdd(before, 1);
    hideLocal(eqIns2);
    resetIns(selheroType);
    sington->SaveMyData();
    if (eqPool) eqPool->setActive(false);
}

// The argument is ignored: the piece that comes off is the one in the slot chosen by selEqType. An
// empty slot returns nothing to stock.
void UISetting::aClTuoxia(int /*id*/) {
    playSound(46);
    if (const int worn = wornId(selEqType); worn != 0) CommonSet::setEquipSataAdd(worn, 1);
    selEqID = 0;
    setSlot(selEqType, 0);
    hideLocal(eqIns1);
    resetIns(selheroType);
    sington->SaveMyData();
}

void UISetting::AonekeyChuan() {
    playSound(46);
    const int weapon = magicHero(selheroType) ? highestOwned(2, 34, 2) : highestOwned(1, 33, 2);
    // All three picks are made before any stock changes. Their id ranges don't overlap, so
    // exchanging one slot can't alter the pick for another.
    const std::pair<Kind, int> picks[] = {
        {Kind::wuqi, weapon}, {Kind::fangju, highestOwned(35, 51, 1)}, {Kind::shipin, highestOwned(52, 68, 1)}};
    for (const auto& [kind, id] : picks) {
        // With nothing of this kind in stock, the slot keeps what it wears.
        if (id == 0) continue;
        const int before = wornId(kind);
        setSlot(kind, id);
        CommonSet::setEquipSataAdd(id, -1);
        if (before != 0) CommonSet::setEquipSataAdd(before, 1);
    }
    resetIns(selheroType);
    sington->SaveMyData();
}

void UISetting::AonekeyTuo() {
    playSound(46);
    for (Kind kind : {Kind::wuqi, Kind::fangju, Kind::shipin}) {
        // The worn piece goes back to stock before setSlot clears its id; the other order would
        // lose it.
        if (const int worn = wornId(kind); worn != 0) CommonSet::setEquipSataAdd(worn, 1);
        setSlot(kind, 0);
    }
    selEqID = 0;
    resetIns(selheroType);
    sington->SaveMyData();
}

void UISetting::AreMakeEq() { playSound(46); }

// One info panel serves all three slots, so the other two handlers forward here. It is shown by
// moving it to the place recorded at lobby start, not by activating it.
void UISetting::infoEq_btn_jian() {
    if (eq_info) eq_info->transform()->setLocalPosition(posEqInfo);
    playSound(25);
}
void UISetting::infoEq_btn_kai() { infoEq_btn_jian(); }
void UISetting::infoEq_btn_jie() { infoEq_btn_jian(); }
