// Hero and card statistics derived from the save record and the tables.
#include <stdexcept>
#include <string>

#include "core/ColumnsHero.h"
#include "core/CommonSet.h"
#include "core/HeroKind.h"
#include "core/SingtonData.h"

// Derives hero and card statistics from saved levels, equipment ids and the configuration tables.
// For a hero, hesuanHero rebuilds the base values from the level, reads the equipment, works out
// the suit bonus and adds everything together; each step uses results of the one before. For a
// card, setCardIns reads the columns through getCardData. Levels fall into bands of 30, each with
// its own table row, and growth steps are added within a band. The tables must be loaded before
// any of this runs. This accessor throws for a kind without statistics, while dataObj falls back.
HeroData& SingtonData::heroData(GameData::HeroType ht) {
    const HeroKind* k = heroKind(ht);
    if (!k) throw std::out_of_range("no statistics for hero kind " + std::to_string(static_cast<int>(ht)));
    return heroData_[heroRowIndex(*k)];
}

const HeroData& SingtonData::heroData(GameData::HeroType ht) const {
    return const_cast<SingtonData*>(this)->heroData(ht);
}

// An unknown kind gives the Qishi entry instead of an exception, so writing through the pointer
// then changes that hero's statistics.
HeroData* SingtonData::dataObj(GameData::HeroType ht) {
    const HeroKind* k = heroKind(ht);
    return &heroData(k ? ht : GameData::HeroType::Qishi);
}

// Same fallback as dataObj, so the saved record and the statistics belong to the same hero when
// neither knows the kind.
SavedHeroMsg* SingtonData::s_dataObj(GameData::HeroType ht) {
    SavedHeroMsg* m = mysaveData.heroMsg(ht);
    return m ? m : &mysaveData.hero(GameData::HeroType::Qishi);
}

int SingtonData::getHeroLv(GameData::HeroType ht) {
    const SavedHeroMsg* m = mysaveData.heroMsg(ht);
    return m ? m->hero_lv : 1;
}

// One star per full band of 30 levels, at most 6: level 29 gives 0, level 30 gives 1, level 179
// gives 5 and level 200 gives 6.
int SingtonData::getHeroStar(GameData::HeroType ht) {
    const int lv = getHeroLv(ht);
    if (lv < 30) return 0;
    if (lv < 60) return 1;
    if (lv < 90) return 2;
    if (lv < 120) return 3;
    if (lv < 150) return 4;
    if (lv < 180) return 5;
    return 6;
}

int SingtonData::heroRowBase(GameData::HeroType ht) {
    const HeroKind* k = heroKind(ht);
    return k ? k->statsRow : 0;  // 0: no rows of its own
}

namespace {

// Row of a hero kind at a level (next band: +1); kinds without rows read row 1.
int heroRow(GameData::HeroType ht, int level, int nextBand) {
    // Level 95 reads base + 3, and with nextBand 1 it reads base + 4. Base 0 marks a kind without
    // rows and must be caught before the sum, or the level alone would pick the row.
    const int base = SingtonData::heroRowBase(ht);
    return base == 0 ? 1 : base + level / 30 + nextBand;
}

}  // namespace

const std::string& SingtonData::getData(int level, GameData::HeroType ht, std::string_view key) const {
    return heroConfigDic.cell(heroRow(ht, level, 0), key);
}

int SingtonData::getHeroIns(int level, GameData::HeroType ht, std::string_view ins, std::string_view ins_add) const {
    const int row = heroRow(ht, level, 0);
    const int value = heroConfigDic.cellInt(row, ins);
    // A band starts with its row value; each level after adds one growth step.
    // Level 200 keeps growing from the level-180 row like the levels before it.
    if (level == 1 || level % 30 == 0) return value;
    // Level 45 takes the value of row base + 1 plus 15 steps; level 200 takes row base + 6 plus 20
    // steps.
    return value + (level % 30) * heroConfigDic.cellInt(row, ins_add);
}

// Unlike the overload with a growth column, this one reads the next band's row and adds no steps.
int SingtonData::getHeroIns(int level, GameData::HeroType ht, std::string_view ins) const {
    return heroConfigDic.cellInt(heroRow(ht, level, 1), ins);
}

// Overwrites the hero's values from the tables, without equipment. hesuanHero relies on this: it
// adds the equipment on top afterwards, so a repeated call starts afresh and does not add it
// twice.
void SingtonData::setHeroIns(int lv, GameData::HeroType ht) {
    HeroData& d = *dataObj(ht);
    HeroData::HeroMsg& m = d.heroMsg;
    const int row = heroRow(ht, lv, 0);
    const int next = heroRow(ht, lv, 1);

    m.ifLkUp = m.ifEquip = m.ifSkUp = m.ifStUp = false;
    const HeroKind* kind = heroKind(ht);
    // An unknown kind needs 100 shards and is treated as physical below.
    m.getCard = kind ? kind->unlockShards : 100;

    if (kind && kind->magic) {
        m.ifWugong = false;
        m.gong = getHeroIns(lv, ht, GameData::zd_mg, GameData::zd_mg_add);
        m.gong_add = heroConfigDic.cellInt(row, GameData::zd_mg_add);
        m.stUp_gong = heroConfigDic.cellInt(next, GameData::zd_star_mg_add);
    } else {
        m.ifWugong = true;
        m.gong = getHeroIns(lv, ht, GameData::zd_wg, GameData::zd_wg_add);
        m.gong_add = heroConfigDic.cellInt(row, GameData::zd_wg_add);
        m.stUp_gong = heroConfigDic.cellInt(next, GameData::zd_star_wg_add);
    }
    // baseIns keeps the values without equipment. setEqSuit needs them, since the heroMsg values
    // are raised later.
    d.baseIns.gong = m.gong;

    m.hp = getHeroIns(lv, ht, GameData::zd_life, GameData::zd_life_add);
    m.moFang = getHeroIns(lv, ht, GameData::zd_mf, GameData::zd_mf_add);
    m.wuFang = getHeroIns(lv, ht, GameData::zd_wf, GameData::zd_wf_add);
    d.baseIns.hp = m.hp;
    d.baseIns.moFang = m.moFang;
    d.baseIns.wuFang = m.wuFang;

    m.upGold = getUpGold(lv);
    m.upCard = CommonSet::getJinNum(lv);

    m.hp_add = heroConfigDic.cellInt(row, GameData::zd_life_add);
    m.wf_add = heroConfigDic.cellInt(row, GameData::zd_wf_add);
    m.mf_add = heroConfigDic.cellInt(row, GameData::zd_mf_add);

    m.stUp_hp = heroConfigDic.cellInt(next, GameData::zd_star_hp_add);
    m.stUp_wf = heroConfigDic.cellInt(next, GameData::zd_star_wf_add);
    m.stUp_mf = heroConfigDic.cellInt(next, GameData::zd_star_mf_add);

    // These columns do not grow with the level, so they are read from the hero's first row
    // whatever lv is.
    const int first = heroRow(ht, 1, 0);
    m.baoji = heroConfigDic.cellInt(first, GameData::zd_bj);
    m.shanbi = heroConfigDic.cellInt(first, GameData::zd_sb);
    m.speed = heroConfigDic.cellInt(first, GameData::zd_sped);
    m.foucusMax = heroConfigDic.cellInt(first, GameData::zd_focusMax);
    m.atkspeed = heroConfigDic.cell(first, GameData::zd_Atksped);
    m.ifGoAir = heroConfigDic.cell(first, GameData::zd_isAir) == "1";
}

// Id 0 stands for an empty slot and writes zeros, which removes the effect of an item taken off.
// Types other than 1, 2 and 3 change nothing.
void SingtonData::setEquipValue(int id, int eqType, GameData::HeroType ht) {
    HeroData::EquipMsg& e = dataObj(ht)->equipMsg;
    auto effect = [&](const char* key) { return id == 0 ? 0 : EquipsDataDic.cellInt(id, key); };
    switch (eqType) {
        case 1: e.gong = effect("effect1"); break;
        case 2:
            e.wufang = effect("effect1");
            e.mofang = effect("effect2");
            break;
        case 3: e.hp = effect("effect1"); break;
        default: break;
    }
}

// Needs baseIns from setHeroIns and the equipment values from setEquipValue. With a base attack of
// 100, a weapon of 50 and a full xiuluo set, stGong is 150 * 0.2 = 30. The old bonus is cleared
// before the checks, so breaking up a set removes it.
void SingtonData::setEqSuit(int idWq, int idFj, int idSp, GameData::HeroType ht) {
    using S = GameData::SuitType;
    HeroData& d = *dataObj(ht);
    HeroData::EquipMsg& e = d.equipMsg;
    e.ifSuit = false;
    e.stGong = e.stMf = e.stWf = e.stHp = 0;
    const S a = CommonSet::getSuit(idWq), b = CommonSet::getSuit(idFj), c = CommonSet::getSuit(idSp);
    // Must come before the comparison below: three pieces without a suit are equal to each other
    // and would otherwise count as a set.
    if (a == S::noSuit || b == S::noSuit || c == S::noSuit) return;
    if (a != b || b != c) return;
    e.ifSuit = true;
    const float atk = static_cast<float>(d.baseIns.gong + e.gong);
    const float life = static_cast<float>(d.baseIns.hp + e.hp);
    float fg = 0, fh = 0;
    switch (a) {
        case S::xiuluo: fg = 0.2f; fh = 0.33f; break;
        case S::yue: fg = 0.15f; fh = 0.23f; break;
        case S::dashu: fg = 0.1f; fh = 0.15f; break;
        case S::miyin: fg = 0.05f; fh = 0.09f; break;
        default: break;
    }
    e.stGong = static_cast<int>(atk * fg);
    e.stHp = static_cast<int>(life * fh);
}

void SingtonData::hesuanHero(GameData::HeroType ht) {
    const SavedHeroMsg r = *s_dataObj(ht);
    setHeroIns(r.hero_lv, ht);
    setEquipValue(r.jian_id, 1, ht);
    setEquipValue(r.kai_id, 2, ht);
    setEquipValue(r.jie_id, 3, ht);
    setEqSuit(r.jian_id, r.kai_id, r.jie_id, ht);
    HeroData& d = *dataObj(ht);
    // Physical defence takes the armour's "effect2" share, magic defence its "effect1".
    d.heroMsg.gong += d.equipMsg.gong + d.equipMsg.stGong;
    d.heroMsg.wuFang += d.equipMsg.mofang + d.equipMsg.stMf;
    d.heroMsg.moFang += d.equipMsg.wufang + d.equipMsg.stWf;
    d.heroMsg.hp += d.equipMsg.hp + d.equipMsg.stHp;
}

void SingtonData::initDataStart() {
    // The 1 ends up only in the card's lv field; the statistics follow the saved level.
    for (int id = 1; id <= 19; ++id) setCardIns(id, 1);
    for (const HeroKind& k : heroKinds())
        if (k.inGame) hesuanHero(k.type);
    SaveMyData();
}

CardDatObj* SingtonData::card_Obj(int id) {
    CardDatObj* cards[] = {&cardObj_1,  &cardObj_2,  &cardObj_3,  &cardObj_4,  &cardObj_5,
                           &cardObj_6,  &cardObj_7,  &cardObj_8,  &cardObj_9,  &cardObj_10,
                           &cardObj_11, &cardObj_12, &cardObj_13, &cardObj_14, &cardObj_15,
                           &cardObj_16, &cardObj_17, &cardObj_18, &cardObj_19};
    // The array is in id order, so card 7 sits at index 6. Ids outside the list give the first
    // card.
    return id >= 2 && id <= 19 ? cards[id - 1] : &cardObj_1;
}

SavedCardMsg* SingtonData::sCardObj(int id) {
    return id >= 2 && id <= 19 ? mysaveData.cardMsg(id) : &mysaveData.scardMsg1;
}

// Cards with an id above 10 have no level bands and read row id * 100 at any level. For the
// others, columns 7 to 10 are computed, 13 to 18 come from the band's row, and the rest from the
// first row. An unknown column number gives an empty text.
std::string SingtonData::getCardData(int id, int lv, int which) const {
    if (id > 10) return getCardData(id * 100, which);
    const char* key = cardColumn(which);
    if (!key) return "";
    // The last band starts at 150 and has no end: card 4 reads row 402 at level 75 and row 405 at
    // level 200.
    const int band = lv < 150 ? lv / 30 : 5;
    const int row = id * 100 + band;
    if (which >= 7 && which <= 10) {
        // hp, atk, def, mag_def grow by levelup_hp, levelup_atk, levelup_def, levelup_magdef.
        static const int growth[] = {13, 14, 16, 17};
        // Steps since the band began: level 1 gives 0, level 29 gives 28, level 75 gives 15 and
        // level 200 gives 50. The first band subtracts one because levels start at 1.
        const int k = lv >= 150 ? lv - 150 : lv < 30 ? lv % 30 - 1 : lv % 30;
        const int value = CardDataDic.cellInt(row, key) + k * CardDataDic.cellInt(row, cardColumn(growth[which - 7]));
        return std::to_string(value);
    }
    if (which >= 13 && which <= 18) return CardDataDic.cell(row, key);
    return CardDataDic.cell(id * 100, key);
}

void SingtonData::setCardIns(int id, int lv) {
    CardDatObj& c = *card_Obj(id);
    int L = sCardObj(id)->lv;
    // Level 0 would give a step count of -1 in getCardData and take one growth step off the
    // values.
    if (L == 0) L = 1;
    c.Id = id;
    c.lv = lv == 0 ? 1 : lv;
    auto text = [&](int which) { return getCardData(id, L, which); };
    // Columns read from the card's first row.
    auto plain = [&](int which) { return CardDataDic.cellInt(id * 100, cardColumn(which)); };
    c.name = text(2);
    c.info = text(3);
    c.type = text(5);
    c.isMagic = text(6) == "是";
    c.atkSped = text(11);
    c.speed = plain(12);
    c.cost = plain(20);
    c.cd = plain(21);
    c.focusNum = plain(23);
    c.target = text(24);
    c.ct = CardDatObj::kindOf(id);
    // Cards of this type end here, so hp, atk, wf, mf and upCost keep whatever they held before.
    if (c.ct == GameData::CardType::fashu) return;
    // Computed from whole numbers of the table, so always a whole number.
    c.hp = std::stoi(text(7));
    c.atk = std::stoi(text(8));
    c.wf = std::stoi(text(9));
    c.mf = std::stoi(text(10));
    // Has to follow the same band rule as getCardData, or the cost would come from a different row
    // than the values.
    const int band = L < 150 ? L / 30 : 5;
    c.upCost = CardDataDic.cellInt(id * 100 + band, cardColumn(18));
}
