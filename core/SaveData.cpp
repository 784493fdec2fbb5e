/*
 * Changes the three masked balances and finds hero and card records inside the save record. Each
 * balance setter works out the plain balance first, then hands it to store(), which replaces mask
 * and masked value together. The lookups answer nullptr for an unknown kind or id, and hero()
 * turns that into an exception.
 */
#include "core/SaveData.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/CommonSet.h"
#include "core/HeroKind.h"

namespace {

// Balances wrap like 32-bit integers instead of overflowing.
int addWrapped(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// With balance 100 and freshMask 7, hidden becomes 99, and 99 ^ 7 gives 100 again.
void store(int balance, int& hidden, int& mask, int freshMask) {
    mask = freshMask;
    hidden = balance ^ mask;
}

}  // namespace

int SaveData::drawMask() { return CommonSet::getRaCao(); }

// The old balance is read as an argument, before store() overwrites the mask needed to read it.
void SaveData::setGold(int delta) { store(addWrapped(getGold(), delta), hiedGold, caoGold, drawMask()); }
void SaveData::setZuan(int delta) { store(addWrapped(getZuan(), delta), hiedZuan, caoZuan, drawMask()); }
void SaveData::setSkup(int delta) { store(addWrapped(getSkup(), delta), hiedSkup, caoSkup, drawMask()); }

// The unnamed int only picks the overload: setGold(50) adds 50, setGold(50, 0) makes the balance
// 50.
void SaveData::setGold(int value, int /*how*/) { store(value, hiedGold, caoGold, drawMask()); }
void SaveData::setZuan(int value, int /*how*/) { store(value, hiedZuan, caoZuan, drawMask()); }
void SaveData::setSkup(int value, int /*how*/) { store(value, hiedSkup, caoSkup, drawMask()); }

void SaveData::zeroCurrencies() {
    store(0, hiedGold, caoGold, drawMask());
    store(0, hiedZuan, caoZuan, drawMask());
    store(0, hiedSkup, caoSkup, drawMask());
}

SavedHeroMsg* SaveData::heroMsg(GameData::HeroType ht) {
    const HeroKind* k = heroKind(ht);
    return k ? &heroes_[heroRowIndex(*k)] : nullptr;
}

SavedHeroMsg& SaveData::hero(GameData::HeroType ht) {
    SavedHeroMsg* m = heroMsg(ht);
    if (!m) throw std::out_of_range("no saved record for hero kind " + std::to_string(static_cast<int>(ht)));
    return *m;
}

const SavedHeroMsg& SaveData::hero(GameData::HeroType ht) const { return const_cast<SaveData*>(this)->hero(ht); }

const SavedHeroMsg* SaveData::heroMsg(GameData::HeroType ht) const {
    return const_cast<SaveData*>(this)->heroMsg(ht);
}

SavedCardMsg* SaveData::cardMsg(int id) {
    // Gives the separate members an index: id 19 is cards[18]. The bound below must match the
    // table's length.
    SavedCardMsg* cards[] = {&scardMsg1,  &scardMsg2,  &scardMsg3,  &scardMsg4,  &scardMsg5,
                             &scardMsg6,  &scardMsg7,  &scardMsg8,  &scardMsg9,  &scardMsg10,
                             &scardMsg11, &scardMsg12, &scardMsg13, &scardMsg14, &scardMsg15,
                             &scardMsg16, &scardMsg17, &scardMsg18, &scardMsg19};
    return id >= 1 && id <= 19 ? cards[id - 1] : nullptr;
}

const SavedCardMsg* SaveData::cardMsg(int id) const { return const_cast<SaveData*>(this)->cardMsg(id); }
