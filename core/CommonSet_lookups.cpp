// Fixed maps between the game's numbering schemes: heroes, modes, monsters,
// cards, buffs and equipment.
#include "core/CommonSet.h"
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
    using G = GameData::GuaiType;
    switch (num) {
        case 1: return G::SlameHg_xiao;
        case 2: return G::SlameLv_xiao;
        case 3: return G::SlameRed_xiao;
        case 4: return G::SlameLan_xiao;
        case 5: return G::BianfuShi;
        case 6: return G::LanFly;
        case 7: return G::zhizhu_xiao;
        case 8: return G::SlameHg;
        case 9: return G::SlameLv;
        case 10: return G::SlameRed;
        case 12: return G::Huoqiu;
        case 13: return G::HuoqiuJu;
        case 14: return G::HuoqiuHei;
        case 15: return G::Bianfu;
        case 16: return G::BianfuTu;
        case 17: return G::FengMo;
        case 18: return G::Danmu;
        case 19: return G::SlameHg_big;
        case 20: return G::SlameLv_big;
        case 21: return G::SlameRed_big;
        case 23: return G::Sishen;
        case 24: return G::SishenGu;
        case 26: return G::BianfuBig;
        case 27: return G::BianfuTou;
        case 29: return G::DanmuTou;
        case 30: return G::HuomoFire;
        case 31: return G::HuomoGong;
        case 32: return G::HuomoXue;
        case 33: return G::ZuandiLaser;
        case 34: return G::FengJuRen;
        case 36: return G::RedChao;
        case 39: return G::Zuandi;
        case 42: return G::FengJuRen_dun;
        case 45: return G::BossZuandi;
        case 46: return G::BossFenmo;
        case 47: return G::SlameHg_sup;
        case 50: return G::SlameRed_sup;
        case 51: return G::SlameLv_sup;
        default: return G::SlameHg;
    }
}

int CommonSet::getIdByGT(GameData::GuaiType gt) {
    using G = GameData::GuaiType;
    switch (gt) {
        case G::SlameHg: return 8;
        case G::SlameHg_xiao: return 1;
        case G::SlameHg_big: return 19;
        case G::SlameHg_sup: return 47;
        case G::SlameLv: return 9;
        case G::SlameLv_xiao: return 2;
        case G::SlameLv_big: return 20;
        case G::SlameLan_xiao: return 4;
        case G::SlameRed: return 10;
        case G::SlameRed_xiao: return 3;
        case G::SlameRed_big: return 21;
        case G::SlameRed_sup: return 50;
        case G::LanFly: return 6;
        case G::zhizhu_xiao: return 7;
        case G::Bianfu: return 15;
        case G::BianfuBig: return 26;
        case G::BianfuTou: return 27;
        case G::BianfuShi: return 5;
        case G::BianfuTu: return 16;
        case G::FengMo: return 17;
        case G::Danmu: return 18;
        case G::DanmuTou: return 29;
        case G::FengJuRen: return 34;
        case G::FengJuRen_dun: return 42;
        case G::Huoqiu: return 12;
        case G::HuoqiuJu: return 13;
        case G::HuoqiuHei: return 14;
        case G::RedChao: return 36;
        case G::Zuandi: return 39;
        case G::ZuandiLaser: return 33;
        case G::ZuandiGai: return 51;
        case G::Sishen: return 23;
        case G::SishenGu: return 24;
        case G::HuomoGong: return 31;
        case G::HuomoFire: return 30;
        case G::HuomoXue: return 32;
        case G::BossFenmo: return 46;
        case G::BossZuandi: return 45;
        default: return 8;
    }
}

GameData::CardType CommonSet::cardType(int id) {
    if (id < 7) return GameData::CardType::bing;
    if (id <= 10) return GameData::CardType::tower;
    return GameData::CardType::fashu;
}

GameData::HeroType CommonSet::getKpByID(int id) {
    switch (id) {
        case 1: return HT::Bing_jian;
        case 2: return HT::Bing_qiang;
        case 3: return HT::Bing_gong;
        case 4: return HT::Bing_mofa;
        case 5: return HT::Bing_yeman;
        case 6: return HT::Bing_juren;
        default: return HT::Nobody;
    }
}

int CommonSet::getIdByKapai(GameData::HeroType bt) {
    switch (bt) {
        case HT::Bing_jian: return 1;
        case HT::Bing_juren: return 6;
        case HT::Bing_gong: return 3;
        case HT::Bing_qiang: return 2;
        case HT::Bing_yeman: return 5;
        case HT::Bing_mofa: return 4;
        default: return -1;
    }
}

int CommonSet::carBuidGold(int id, int lv) {
    int step = 0;
    int base = 1000;
    if (id == 1) { step = 2; base = 48; }
    else if (id == 2) { step = 2; base = 78; }
    else if (id == 3 || id == 4) { step = 2; base = 98; }
    else if (id == 5 || id == 6) { step = 4; base = 146; }
    else if (id >= 7 && id <= 10) { step = 4; base = 296; }
    else if (id == 11) { step = 50; base = 150; }
    else if (id == 15) { step = 100; base = 100; }
    else if (id >= 12 && id <= 19) { step = 5; base = 195; }
    return base + step * lv;
}

GameData::FashuType CommonSet::fashuType(int id) {
    if (id == 11) return GameData::FashuType::zhiliao;
    if (id == 12) return GameData::FashuType::leibao;
    return GameData::FashuType::noting;
}

GameData::TowerType CommonSet::towerType(int id) {
    switch (id) {
        case 7: return GameData::TowerType::jianta;
        case 8: return GameData::TowerType::liannu;
        case 9: return GameData::TowerType::mofata;
        case 10: return GameData::TowerType::tongtian;
        default: return GameData::TowerType::noting;
    }
}

int CommonSet::getCardCD(GameData::HeroType ht) {
    switch (ht) {
        case HT::Bing_jian: return 5;
        case HT::Bing_gong: return 6;
        case HT::Bing_qiang: return 6;
        case HT::Bing_yeman: return 8;
        default: return 9;
    }
}

int CommonSet::getCardPrice(GameData::HeroType ht) {
    return ht == HT::Bing_juren || ht == HT::Bing_qiang ? 80 : 50;
}

int CommonSet::getCardCD(int id) {
    if (id == 1) return 5;
    if (id >= 2 && id <= 4) return 12;
    if (id == 5 || id == 6) return 20;
    if (id == 7) return 8;
    if (id >= 8 && id <= 11) return 10;
    return 8;
}

int CommonSet::getCardPrice(int id) {
    return id == 2 || id == 6 ? 80 : 50;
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
