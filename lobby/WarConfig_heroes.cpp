// Pre-battle panel: hero slots for the level, the line-up from the save, the
// hero pool and the line-up tutorial steps.
#include <algorithm>
#include <string>
#include <vector>

#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/HeroKind.h"
#include "core/PicsButtons.h"
#include "core/SingtonData.h"
#include "engine/RefUi.h"
#include "lobby/WarConfig.h"

using HeroType = GameData::HeroType;

namespace {

// Only grows the list, filling with Nobody, so a short saved line-up can be indexed 0 to 2. Heroes
// already in it are kept.
void ensureThree(std::vector<HeroType>& list) {
    if (list.size() < 3) list.resize(3, HeroType::Nobody);
}

}  // namespace

// Gives the id that cl_poolHero expects: 0 for an empty slot, the hero's cardNo otherwise, and -1
// for a hero without a usable number.
int WarConfig::heroIndexOf(HeroType ht) {
    if (ht == HeroType::Nobody) return 0;
    const HeroKind* k = heroKind(ht);
    return k && k->cardNo > 0 ? k->cardNo : -1;
}

// The position in heroPool also indexes lsLockHeroPool and lsHerShowLv, so those lists must keep
// the pool's order. A hero outside the pool gives -1.
int WarConfig::poolIndexOf(HeroType ht) {
    const std::vector<HeroType>& pool = heroPool();
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (pool[i] == ht) return static_cast<int>(i);
    return -1;
}

// Any number other than 1 to 3 falls to slot 4. heroSlotType maps the same way, and the two must
// agree or a slot's picture and its stored hero would drift apart.
WarConfig::ObjRef WarConfig::heroSlot(int which) const {
    switch (which) {
        case 1: return wtHero1;
        case 2: return wtHero2;
        case 3: return wtHero3;
        default: return wtHero4;
    }
}

HeroType& WarConfig::heroSlotType(int which) {
    switch (which) {
        case 1: return wtHero1_type;
        case 2: return wtHero2_type;
        case 3: return wtHero3_type;
        default: return wtHero4_type;
    }
}

// Sets line-up, covers and position locks from sceneNum and roundNum. setHeroCfg runs before the
// lock flags are written, because it sets lockZhen1 and lockZhen2 itself from the number of
// unlocked heroes. A scene other than 1, 2 or 9 changes nothing.
void WarConfig::initWCByRd() {
    SingtonData& s = *sington;
    const int r = s.roundNum;
    if (s.sceneNum == 9) {
        setHeroCfg();
        s.lockZhen3 = false;
        s.lockZhen4 = false;
        return;
    }
    if (s.sceneNum == 2) {
        setHeroCfg();
        s.lockZhen1 = s.lockZhen2 = s.lockZhen3 = s.lockZhen4 = false;
    } else if (s.sceneNum == 1) {
        if (r == 1) {
            if (s.mysaveData.unlock_sc1_lv1 < 1) {
                // While unlock_sc1_lv1 is below 1, the line-up is preset instead of being read
                // from the save. The slot types are set before selHeroByRull because upByHero
                // searches them for the hero it places.
                s.ls_hero_WtOn = {HeroType::Qishi, HeroType::Fashi, HeroType::Jujishou};
                wtHero2_type = HeroType::Fashi;
                wtHero1_type = HeroType::Qishi;
                s.lockZhen1 = false;
                s.lockZhen2 = true;
                selHeroByRull(1, HeroType::Qishi);
                engine::setShown(lockHero1, false);
                engine::setShown(lockHero2, true);
                engine::setShown(lockHero3, false);
                engine::setShown(wtHero1, true);
                engine::setShown(wtHero2, false);
                engine::setShown(wtHero3, false);
                engine::setShown(wtHero4, false);
            } else {
                setHeroCfg();
            }
            s.lockZhen3 = true;
            s.lockZhen4 = true;
        } else if (r == 2) {
            setHeroCfg();
            s.lockZhen3 = true;
            s.lockZhen4 = true;
            if (s.mysaveData.ifTeachCfgHero) {
                engine::setShown(teachCfgHero, true);
                // Comes after setHeroCfg, which may have drawn a hero in slot 2; the tutorial
                // needs the slot to look empty.
                engine::setPicture(wtHero2, GameData::logoPosAdd);
            } else {
                engine::setShown(teachCfgHero, false);
            }
        } else if (r == 9 || r == 15 || r == 22) {
            // card-mode levels: set below
        } else {
            setHeroCfg();
            // Positions 3 and 4 open from round 11 on: round 10 still locks them, round 11
            // doesn't.
            s.lockZhen3 = r < 11;
            s.lockZhen4 = r < 11;
        }
    } else {
        return;
    }
    // Runs last so that it overrides the locks and slots set above: in card mode the hero slots
    // are hidden behind their covers, and positions 1 and 2 are open.
    if (isCardMode()) {
        s.lockZhen1 = false;
        s.lockZhen2 = false;
        s.lockZhen3 = true;
        s.lockZhen4 = true;
        engine::setShown(wtHero1, false);
        engine::setShown(wtHero2, false);
        engine::setShown(wtHero3, false);
        engine::setShown(lockHero1, true);
        engine::setShown(lockHero2, true);
        engine::setShown(lockHero3, true);
    }
}

// Loads the saved line-up into as many slots as there are unlocked heroes, with three as the most.
// With none unlocked, it just pads the lists and saves.
void WarConfig::setHeroCfg() {
    SingtonData& s = *sington;
    std::vector<HeroType>& c = s.mysaveData.lsHandHeroCfg;
    ensureThree(c);
    ensureThree(s.ls_hero_WtOn);
    const int n = s.getUnlockHeroNum();
    if (n == 1) {
        wtHero1_type = c[0];
        // The slot shows the hero it holds.
        engine::setPicture(wtHero1, c[0] != HeroType::Nobody ? CommonSet::getChHeroLogo(c[0]) : GameData::logoPosAdd);
    } else if (n == 2) {
        // Copied first because c is the saved list itself, and upByHero, reached through
        // selHeroByRull, rewrites that list while the slots are being filled.
        const HeroType c0 = c[0], c1 = c[1];
        wtHero1_type = c0;
        wtHero2_type = c1;
        s.ls_hero_WtOn[0] = c0;
        s.ls_hero_WtOn[1] = c1;
        selHeroByRull(1, c0);
        selHeroByRull(2, c1);
        engine::setShown(lockHero1, false);
        engine::setShown(lockHero2, false);
        engine::setShown(lockHero3, true);
        s.lockZhen1 = false;
        // Two heroes leave the second position locked; with three or more it is opened below.
        s.lockZhen2 = true;
        engine::setShown(wtHero1, true);
        engine::setShown(wtHero2, true);
        engine::setShown(wtHero3, false);
    } else if (n >= 3) {
        const HeroType c0 = c[0], c1 = c[1], c2 = c[2];
        wtHero1_type = c0;
        wtHero2_type = c1;
        wtHero3_type = c2;
        s.ls_hero_WtOn[0] = c0;
        s.ls_hero_WtOn[1] = c1;
        s.ls_hero_WtOn[2] = c2;
        selHeroByRull(1, c0);
        selHeroByRull(2, c1);
        selHeroByRull(3, c2);
        engine::setShown(lockHero1, false);
        engine::setShown(lockHero2, false);
        engine::setShown(lockHero3, false);
        s.lockZhen1 = false;
        s.lockZhen2 = false;
        engine::setShown(wtHero1, true);
        engine::setShown(wtHero2, true);
        engine::setShown(wtHero3, true);
    }
    s.SaveMyData();
}

// Places a hero as if it had been picked from the pool, through cl_poolHero. Types outside 0 to 11
// and Xiaolong are skipped, but whichHeroBtn has already changed by then.
void WarConfig::selHeroByRull(int which, HeroType ht) {
    whichHeroBtn = which;
    const int v = static_cast<int>(ht);
    if (v < 0 || v > 11 || ht == HeroType::Xiaolong) return;
    cl_poolHero(heroIndexOf(ht));
}

// The target is whichHeroBtn, so a slot has to be chosen before this is called.
void WarConfig::cl_poolHero(int id) {
    selType = CommonSet::getHt(id);
    engine::setShown(showHero_m3, false);
    engine::setShown(showHero, false);
    upByHero(whichHeroBtn, selType);
}

// Keeps a hero in one slot at a time: it leaves its old slot before entering the new one. This
// moves rather than swaps: with A in slot 1 and B in slot 2, putting A into slot 2 empties slot 1
// and drops B from the line-up.
void WarConfig::upByHero(int which, HeroType ht) {
    SingtonData& s = *sington;
    ensureThree(s.ls_hero_WtOn);
    std::vector<HeroType>& cfg = s.mysaveData.lsHandHeroCfg;
    ensureThree(cfg);
    if (std::find(s.ls_hero_WtOn.begin(), s.ls_hero_WtOn.end(), ht) != s.ls_hero_WtOn.end()) {
        // Slot 4 is assumed when the hero is listed but not found in slots 1 to 3.
        int from = 4;
        for (int k = 1; k <= 3; ++k)
            if (heroSlotType(k) == ht) {
                from = k;
                break;
            }
        // Must come before the target is written. If the hero is already in the target slot,
        // clearing afterwards would remove the hero just placed.
        heroSlotType(from) = HeroType::Nobody;
        engine::setPicture(heroSlot(from), GameData::logoPosAdd);
    }
    const int target = (which >= 1 && which <= 3) ? which : 4;
    heroSlotType(target) = ht;
    // An emptied slot shows the "+" picture rather than the hero it held.
    engine::setPicture(heroSlot(target), ht != HeroType::Nobody ? CommonSet::getChHeroLogo(ht) : GameData::logoPosAdd);
    // Rebuilds the battle list and the saved line-up from the slot types, so the three stay equal.
    // Slot 4 is not copied into either list.
    for (int k = 0; k < 3; ++k) {
        s.ls_hero_WtOn[static_cast<std::size_t>(k)] = heroSlotType(k + 1);
        cfg[static_cast<std::size_t>(k)] = heroSlotType(k + 1);
    }
    s.SaveMyData();
    upHerWtonLv();
}

// An empty slot, or a hero without a saved record, hides its level label, so no level from an
// earlier hero remains.
void WarConfig::upHerWtonLv() {
    for (int k = 0; k < 3 && k < static_cast<int>(lsHerWtonLv.size()); ++k) {
        const ObjRef& label = lsHerWtonLv[static_cast<std::size_t>(k)];
        const HeroType ht = heroSlotType(k + 1);
        const SavedHeroMsg* msg = ht == HeroType::Nobody ? nullptr : sington->mysaveData.heroMsg(ht);
        if (msg == nullptr) {
            engine::setShown(label, false);
            continue;
        }
        engine::setShown(label, true);
        engine::setLabel(label, std::to_string(msg->hero_lv));
    }
}

void WarConfig::upHerShowLv() {
    const std::vector<HeroType>& pool = heroPool();
    for (std::size_t i = 0; i < pool.size() && i < lsHerShowLv.size(); ++i)
        if (const SavedHeroMsg* msg = sington->mysaveData.heroMsg(pool[i]))
            engine::setLabel(lsHerShowLv[i], std::to_string(msg->hero_lv));
}

// Only removes covers and doesn't put any back, so a cover taken off by TeachCfgCl1 stays off.
void WarConfig::upLockState() {
    for (HeroType ht : sington->mysaveData.lsUnlockHero) {
        const int i = poolIndexOf(ht);
        if (i >= 0 && i < static_cast<int>(lsLockHeroPool.size()))
            engine::setShown(lsLockHeroPool[static_cast<std::size_t>(i)], false);
    }
}

// Stores the slot for the later pick in cl_poolHero, then opens the hero pool and closes the card
// pool so the two don't overlap. The handlers for slots 2 and 3 differ just in the number.
void WarConfig::cl_pos_hero_1() {
    whichHeroBtn = 1;
    engine::setShown(showHero, true);
    engine::setShown(showBing, false);
    playSound(25);
    upLockState();
}

void WarConfig::cl_pos_hero_2() {
    whichHeroBtn = 2;
    engine::setShown(showHero, true);
    engine::setShown(showBing, false);
    playSound(25);
    upLockState();
}

void WarConfig::cl_pos_hero_3() {
    whichHeroBtn = 3;
    engine::setShown(showHero, true);
    engine::setShown(showBing, false);
    playSound(25);
    upLockState();
}

void WarConfig::chaHeroPanel() {
    engine::setShown(showHero, false);
    engine::setShown(showHero_m3, false);
    playSound(26);
}

// Uncovers the second pool entry directly, without looking at lsUnlockHero. whichHeroBtn isn't set
// here; TeachCfgCl2 sets it before placing the hero.
void WarConfig::TeachCfgCl1() {
    if (lsLockHeroPool.size() > 1) engine::setShown(lsLockHeroPool[1], false);
    engine::setShown(showHero, true);
    engine::setShown(showBing, false);
    upLockState();
}

void WarConfig::TeachCfgCl2() {
    SingtonData& s = *sington;
    SaveData& sv = s.mysaveData;
    engine::setShown(teachCfgHero, false);
    engine::setShown(showHero, false);
    // Set before cl_poolHero, which passes it to upByHero as the target slot.
    whichHeroBtn = 2;
    cl_poolHero(4);
    engine::setShown(lockHero1, false);
    engine::setShown(lockHero2, false);
    s.lockZhen1 = false;
    s.lockZhen2 = false;
    s.lockZhen3 = true;
    s.lockZhen4 = true;
    // A mage that is already unlocked is skipped, so running this step again doesn't put the level
    // back to 1.
    if (SavedHeroMsg* mage = sv.heroMsg(HeroType::Fashi); mage && !mage->unLock) {
        mage->hero_lv = 1;
        s.setHeroIns(1, HeroType::Fashi);
        mage->unLock = true;
    }
    // The check keeps the mage from being listed twice when the step repeats.
    if (std::find(sv.lsUnlockHero.begin(), sv.lsUnlockHero.end(), HeroType::Fashi) == sv.lsUnlockHero.end())
        sv.lsUnlockHero.push_back(HeroType::Fashi);
    if (std::find(sv.lsHandHeroCfg.begin(), sv.lsHandHeroCfg.end(), HeroType::Fashi) == sv.lsHandHeroCfg.end())
        for (HeroType& h : sv.lsHandHeroCfg)
            if (h == HeroType::Nobody) h = HeroType::Fashi;
    // cl_poolHero saved before the unlock was written, so the record and the unlock list need this
    // later save.
    s.SaveMyData();
    if (!lsLockCardImg.empty()) engine::setShown(lsLockCardImg[0], false);
}

void WarConfig::TeachCfgCd1() {
    engine::setShown(showBing, true);
    engine::setShown(showHero, false);
    // Index 1 is card id 2. The lock is hidden without a look at the card's level, so a later
    // upCardState shows it again if that level is still 0.
    if (lsCardShowLock.size() > 1) engine::setShown(lsCardShowLock[1], false);
}

void WarConfig::TeachCfgCd2() {
    engine::setShown(showBing, false);
    sington->SaveMyData();
}
