// Fixed maps between the game's numbering schemes: heroes, modes, monsters,
// cards, buffs and equipment.
#include "core/CommonSet.h"
#include "core/CardKind.h"
#include "core/GuaiNumbers.h"
#include "core/HeroKind.h"
#include "core/HeroTags.h"
#include "engine/Engine.h"

using HT = GameData::HeroType;

GameData::HeroType CommonSet::getHt(int tp) {
    if (tp == 0) return HT::Nobody;
    for (const HeroKind& k : heroKinds())
        if (k.cardNo == tp) return k.type;
    return HT::Qishi;
}

bool CommonSet::ifThisHero(GameData::HeroType ht) {
    const HeroKind* k = heroKind(ht);
    return k && k->inGame;
}

const std::string& CommonSet::GetHeroTag(GameData::HeroType ht) {
    const HeroKind* k = heroKind(ht);
    return k ? *k->tag : GameData::heroTagBing;
}

GameData::HeroType CommonSet::GetHeroType(std::string_view tag) {
    const HeroKind* k = heroKindOfTag(tag);
    return k ? k->type : HT::Nobody;
}

engine::GameObject* CommonSet::heroObj(GameData::HeroType ht) {
    const HeroKind* k = heroKind(ht);
    return k && k->objectTag ? engine::Engine::current().findWithTag(*k->objectTag) : nullptr;
}

int CommonSet::getJinNum(int lv) {
    if (lv <= 30) return 50;
    if (lv <= 60) return 70;
    if (lv <= 90) return 100;
    if (lv <= 120) return 150;
    return 200;
}

int CommonSet::getHerRank(GameData::HeroType ht) {
    const HeroKind* k = heroKind(ht);
    return k ? k->rank : 1;
}

int CommonSet::getHerCost(GameData::HeroType ht) {
    const HeroKind* k = heroKind(ht);
    return k ? k->cost : 1;
}

int CommonSet::getUpskPric(int) {
    return 1;
}

GameData::GuaiType CommonSet::getGtByInt(int num) {
    if (num != 0)
        for (const GuaiNumbers& k : guaiNumbers())
            if (k.wave == num) return k.kind;
    return GameData::GuaiType::SlameHg;
}

int CommonSet::getIdByGT(GameData::GuaiType gt) {
    for (const GuaiNumbers& k : guaiNumbers())
        if (k.kind == gt && k.row != 0) return k.row;
    return 8;
}

GameData::CardType CommonSet::cardType(int id) {
    if (const CardKind* k = cardKind(id)) return k->type;
    // Ids before the first card count as soldiers, ids past the last as spells.
    return id < 1 ? GameData::CardType::bing : GameData::CardType::fashu;
}

GameData::HeroType CommonSet::getKpByID(int id) {
    const CardKind* k = cardKind(id);
    return k ? k->soldier : HT::Nobody;
}

int CommonSet::getIdByKapai(GameData::HeroType bt) {
    const CardKind* k = soldierCard(bt);
    return k ? k->id : -1;
}

int CommonSet::carBuidGold(int id, int lv) {
    static constexpr CardKind none{};
    const CardKind* k = cardKind(id);
    if (!k) k = &none;
    return k->buildBase + k->buildStep * lv;
}

GameData::FashuType CommonSet::fashuType(int id) {
    const CardKind* k = cardKind(id);
    return k ? k->spell : GameData::FashuType::noting;
}

GameData::TowerType CommonSet::towerType(int id) {
    const CardKind* k = cardKind(id);
    return k ? k->tower : GameData::TowerType::noting;
}

int CommonSet::getCardCD(GameData::HeroType ht) {
    const CardKind* k = soldierCard(ht);
    return k ? k->soldierCd : CardKind{}.soldierCd;
}

int CommonSet::getCardPrice(GameData::HeroType ht) {
    const CardKind* k = soldierCard(ht);
    return k ? k->price : CardKind{}.price;
}

int CommonSet::getCardCD(int id) {
    const CardKind* k = cardKind(id);
    return k ? k->cd : CardKind{}.cd;
}

int CommonSet::getCardPrice(int id) {
    const CardKind* k = cardKind(id);
    return k ? k->price : CardKind{}.price;
}

GameData::BigBuffTp CommonSet::getBtp(int id) {
    if (id <= 10) return GameData::BigBuffTp::Ctrl;
    if (id <= 20) return GameData::BigBuffTp::Ins;
    return GameData::BigBuffTp::other;
}

GameData::CtrlType CommonSet::getCtrlTp(int id) {
    using C = GameData::CtrlType;
    switch (id) {
        case 1: return C::xuanyun;
        case 2: return C::mabi;
        case 3: return C::jingu;
        case 4: return C::kongju;
        case 5: return C::bingdong;
        case 6: return C::zhimang;
        default: return C::Null;
    }
}

GameData::InsAboat CommonSet::getInsTp(int id) {
    using I = GameData::InsAboat;
    switch (id) {
        case 11: return I::hp;
        case 12: return I::gong;
        case 13: return I::wf;
        case 14: return I::mf;
        case 15: return I::bj;
        case 16: return I::atkSped;
        case 17: return I::speed;
        case 18: return I::zhuoshao;
        case 19: return I::zhongdu;
        default: return I::Null;
    }
}

GameData::BuffOther CommonSet::getOtherTp(int id) {
    using O = GameData::BuffOther;
    switch (id) {
        case 22: return O::podun;
        case 23: return O::fengmo;
        case 24: return O::jisi;
        case 25: return O::xixue;
        case 26: return O::wudi;
        case 27: return O::fuhuo;
        case 28: return O::zuzhou;
        default: return O::pojia;  // 21 and every id outside the map
    }
}

GameData::EquipType CommonSet::equipType(int id) {
    if (id <= 34) return GameData::EquipType::wuqi;
    if (id <= 51) return GameData::EquipType::fangju;
    return GameData::EquipType::shipin;
}

GameData::SuitType CommonSet::getSuit(int id) {
    using S = GameData::SuitType;
    switch (id) {
        case 9: case 10: case 39: case 56: return S::miyin;
        case 15: case 16: case 42: case 59: return S::dashu;
        case 23: case 24: case 46: case 63: return S::yue;
        case 33: case 34: case 51: case 68: return S::xiuluo;
        default: return S::noSuit;
    }
}
