/*
 * Works out which heroes have something to do and switches the red dots to match. For each hero
 * the equipment, skill and level-up checks read the save and leave flags in heroMsg, upHerStatEnd
 * merges them into ifAllEnd, and the setters show or hide dots from those flags. Hence the order:
 * checks, then merge, then setters, or a dot shows an old state. update repeats this about once a
 * second for the menu badge; the hero-list dots change only through start and the logo setters.
 */
#include "lobby/HondMgr.h"

#include <array>

#include "core/HeroData.h"
#include "core/HeroKind.h"
#include "core/SavedHeroMsg.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Time.h"

namespace {

using HT = GameData::HeroType;

// Ids count from 1 and the list from 0, so id 1 reads lsEquip[0]. Id 0 and ids beyond a short list
// count as not owned.
bool owned(const SaveData& sv, int id) {
    const int i = id - 1;
    return i >= 0 && i < static_cast<int>(sv.lsEquip.size()) && sv.lsEquip[static_cast<std::size_t>(i)] > 0;
}

// Both ends are included. A step of 2 keeps to one parity: 2, 34, 2 tests 2, 4 and so on up to 34.
bool anyOwned(const SaveData& sv, int first, int last, int step) {
    for (int id = first; id <= last; id += step)
        if (owned(sv, id)) return true;
    return false;
}

// At these levels upHerUpStat asks for cards in place of gold: level 29 is judged by card_num,
// level 30 by gold again.
bool starLevel(int lv) {
    static constexpr std::array<int, 6> levels{29, 59, 89, 119, 149, 179};
    for (int l : levels)
        if (l == lv) return true;
    return false;
}

}  // namespace

const std::vector<GameData::HeroType>& HondMgr::heroOrder() {
    return heroesInCardOrder();
}

int HondMgr::listIndex(int ht) {
    const auto& order = heroOrder();
    for (std::size_t i = 0; i < order.size(); ++i)
        if (static_cast<int>(order[i]) == ht) return static_cast<int>(i);
    return -1;
}

void HondMgr::show(const ObjRef& o, bool on) {
    if (o) o->setActive(on);
}

// Fetched on demand, so a setter called before start still has its data.
SingtonData* HondMgr::sd() {
    if (!sington) sington = SingtonData::getInstance();
    return sington;
}

void HondMgr::start() {
    sington = SingtonData::getInstance();
    for (const ObjRef& dot : lsHeroHd) show(dot, false);
    upTiaoTan();
}

void HondMgr::update() {
    timer += engine().time().deltaTime();
    // Resetting to 0 drops the overshoot, so the gap is always slightly over a second, which is
    // fine for a dot.
    if (timer > 1) {
        upTiaoTan();
        upHerBtnTan();
        timer = 0;
    }
}

void HondMgr::setBtnTan(int type, bool on) {
    // Stays null only on the default path, which returns, so the dereference after the switch is
    // valid.
    const ObjRef* badge = nullptr;
    switch (type) {
        case 1: badge = &btnHerTan; break;
        case 2: badge = &btnZhuzTan; break;
        case 3: badge = &btnQifuTan; break;
        case 4: badge = &btnKapTan; break;
        case 5: badge = &btnShopTan; break;
        case 6: badge = &btnJobsTan; break;
        case 7: badge = &btnQianTan; break;
        case 8: badge = &btnBujiTan; break;
        case 9: badge = &btnChengTan; break;
        case 10: badge = &btnTiaoTan; break;
        default: return;
    }
    show(*badge, on);
}

void HondMgr::upLanEqStat(int ht) {
    SingtonData* s = sd();
    const auto kind = static_cast<HT>(ht);
    HeroData* hd = s->dataObj(kind);
    const SavedHeroMsg* msg = s->mysaveData.heroMsg(kind);
    if (!hd || !msg) return;
    const SaveData& sv = s->mysaveData;
    // Stock ids are split by range: 1 to 34 weapons, 35 to 51 armour, 52 to 68 accessories. A slot
    // is flagged only when it is empty and something fits it; better stock for a filled slot
    // raises nothing.
    const bool armour = anyOwned(sv, 35, 51, 1);
    const bool accessory = anyOwned(sv, 52, 68, 1);
    const HeroKind* row = heroKind(kind);
    const bool magic = row && row->magic;
    // Magic heroes look at even weapon ids, others at odd ones. A hero without a HeroKind row is
    // treated as not magic.
    const bool weapon = magic ? anyOwned(sv, 2, 34, 2) : anyOwned(sv, 1, 33, 2);
    HeroData::HeroMsg& m = hd->heroMsg;
    m.ifWqHd = weapon && msg->jian_id == 0;
    m.ifFjHd = armour && msg->kai_id == 0;
    m.ifSpHd = accessory && msg->jie_id == 0;
    m.ifEquip = m.ifWqHd || m.ifFjHd || m.ifSpHd;
}

void HondMgr::upLanSkStat(int ht) {
    SingtonData* s = sd();
    const auto kind = static_cast<HT>(ht);
    HeroData* hd = s->dataObj(kind);
    const SavedHeroMsg* msg = s->mysaveData.heroMsg(kind);
    if (!hd || !msg) return;
    const int stones = s->mysaveData.getSkup();
    bool up = false;
    if (stones >= 10) {
        // A step up from lv costs lv * 10 stones and level 7 is the top. With 25 stones a skill at
        // level 2 passes (20) and one at level 3 does not (30). The third skill needs no canBd
        // flag.
        auto can = [stones](int lv) { return lv < 7 && stones >= lv * 10; };
        up = (msg->canBd1 && can(msg->skill_1_lv)) || (msg->canBd2 && can(msg->skill_2_lv)) || can(msg->skill_3_lv);
    }
    hd->heroMsg.ifSkUp = up;
}

void HondMgr::upHerUpStat(int ht) {
    SingtonData* s = sd();
    const auto kind = static_cast<HT>(ht);
    HeroData* hd = s->dataObj(kind);
    const SavedHeroMsg* msg = s->mysaveData.heroMsg(kind);
    if (!hd || !msg) return;
    HeroData::HeroMsg& m = hd->heroMsg;
    const int i = listIndex(ht);
    // The knight's obtainable mark is never touched.
    const ObjRef* mark =
        (i > 0 && i < static_cast<int>(lsHeroGet.size())) ? &lsHeroGet[static_cast<std::size_t>(i)] : nullptr;
    if (msg->unLock) {
        m.ifLkUp = starLevel(msg->hero_lv) ? msg->card_num >= m.upCard : s->mysaveData.getGold() >= m.upGold;
        if (mark) show(*mark, false);
    } else {
        if (mark) show(*mark, true);
        const HeroKind* row = heroKind(kind);
        // A row with shardUnlock off never raises the flag for a locked hero; a hero with no row
        // falls through to the card count.
        m.ifLkUp = row && !row->shardUnlock ? false : msg->card_num >= m.getCard;
    }
}

void HondMgr::upHerStatEnd(int ht) {
    HeroData* hd = sd()->dataObj(static_cast<HT>(ht));
    if (!hd) return;
    HeroData::HeroMsg& m = hd->heroMsg;
    // A locked hero can only be unlocked: its pieces and skills wait until then.
    const SavedHeroMsg* msg = sd()->mysaveData.heroMsg(static_cast<HT>(ht));
    const bool open = msg && msg->unLock;
    // ifLkUp counts in both states, since upHerUpStat makes it mean "can unlock" for a locked hero
    // and "can level up" for an open one.
    m.ifAllEnd = m.ifLkUp || (open && (m.ifEquip || m.ifSkUp || m.ifStUp));
}

void HondMgr::upAllLanEqStat() {
    for (HT h : heroOrder()) upLanEqStat(static_cast<int>(h));
}
void HondMgr::upAllSkStat() {
    for (HT h : heroOrder()) upLanSkStat(static_cast<int>(h));
}
void HondMgr::upAllHerUpSt() {
    for (HT h : heroOrder()) upHerUpStat(static_cast<int>(h));
}
void HondMgr::upAllHerEnd() {
    for (HT h : heroOrder()) upHerStatEnd(static_cast<int>(h));
}

void HondMgr::setLogoHd(int ht) {
    const int i = listIndex(ht);
    HeroData* hd = sd()->dataObj(static_cast<HT>(ht));
    if (i < 0 || i >= static_cast<int>(lsHeroHd.size()) || !hd) return;
    show(lsHeroHd[static_cast<std::size_t>(i)], hd->heroMsg.ifAllEnd);
}

void HondMgr::setLogoAll() {
    for (HT h : heroOrder()) setLogoHd(static_cast<int>(h));
}

void HondMgr::setHerBtn() {
    bool any = false;
    for (HT h : heroOrder())
        if (HeroData* hd = sd()->dataObj(h); hd && hd->heroMsg.ifAllEnd) any = true;
    ifBtnHerTan = any;
    setBtnTan(1, any);
}

void HondMgr::upAllHerLogo() {
    upAllLanEqStat();
    upAllSkStat();
    upAllHerUpSt();
    upAllHerEnd();
    setLogoAll();
}

// Same refresh as upAllHerLogo, but it ends in the menu badge and leaves the list dots alone.
void HondMgr::upHerBtnTan() {
    upAllLanEqStat();
    upAllSkStat();
    upAllHerUpSt();
    upAllHerEnd();
    setHerBtn();
}

// Recomputes the equipment flags itself. setLanEqHd only reads ifEquip, so call this first for the
// same hero.
void HondMgr::setLanHd(int ht) {
    upLanEqStat(ht);
    HeroData* hd = sd()->dataObj(static_cast<HT>(ht));
    if (!hd) return;
    show(herWqHd, hd->heroMsg.ifWqHd);
    show(herFjHd, hd->heroMsg.ifFjHd);
    show(herSpHd, hd->heroMsg.ifSpHd);
}

void HondMgr::setLanEqHd(int ht) {
    HeroData* hd = sd()->dataObj(static_cast<HT>(ht));
    if (hd) setHeroQian(1, hd->heroMsg.ifEquip);
}

// Reads the stored flag only; upLanSkStat must have run since the last change of stones or skill
// level.
void HondMgr::setLanSkHd(int ht) {
    HeroData* hd = sd()->dataObj(static_cast<HT>(ht));
    if (hd) setHeroQian(2, hd->heroMsg.ifSkUp);
}

// The refresh can also switch the hero's obtainable mark in the list.
void HondMgr::setUpHd(int ht) {
    upHerUpStat(ht);
    HeroData* hd = sd()->dataObj(static_cast<HT>(ht));
    if (hd) setHeroQian(4, hd->heroMsg.ifLkUp);
}

void HondMgr::setHeroQian(int type, bool on) {
    switch (type) {
        case 1: show(herEqHd, on); show(herEqHds, on); break;
        case 2: show(herSkHd, on); show(herSkHds, on); break;
        case 3: show(herStHd, on); show(herStHds, on); break;
        case 4: show(herUpLkHd, on); break;
        default: break;
    }
}

void HondMgr::upTiaoTan() {
    const SaveData& sv = sd()->mysaveData;
    bool open = false;
    for (int st : {sv.stateTz1, sv.stateTz2, sv.stateTz3, sv.stateTz4}) open = open || st == 1 || st == 3;
    setBtnTan(10, open);
}
