// Set-up of a monster by kind: clip names, ranges, cooldowns, life bar, table
// statistics, level factors and difficulty.
#include "combat/GuaiCtrl.h"

#include <cmath>

#include "core/CommonSet.h"
#include "core/SingtonData.h"

namespace {

using G = GameData::GuaiType;

struct KindRow {
    float timeIdle, timeAttack, atkRange, seekRange, atkCd, skCd, barX, barY;
};

KindRow rowOf(G gt) {
    switch (gt) {
        case G::SlameHg: case G::SlameLv: case G::SlameRed:
            return {0.55f, 1.1f, 1.3f, 4.5f, 1.0f, 5.0f, 0.5f, 0.3f};
        case G::SlameHg_xiao: case G::SlameLv_xiao: case G::SlameRed_xiao:
            return {0.6f, 1.1f, 1.1f, 4.5f, 1.0f, 5.0f, 0.5f, 0.4f};
        case G::SlameHg_big: case G::SlameLv_big: case G::SlameRed_big:
            return {0.55f, 1.5f, 1.7f, 4.5f, 0.5f, 5.0f, 0.5f, 0.3f};
        case G::SlameHg_sup: case G::SlameRed_sup:
            return {0.55f, 1.2f, 1.7f, 4.5f, 0.5f, 5.0f, 0.5f, 0.3f};
        case G::zhizhu_xiao: return {0.6f, 1.1f, 1.1f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f};
        case G::Bianfu: case G::BianfuTu: case G::BianfuBig:
            return {0.95f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.55f, 0.4f};
        case G::BianfuTou: return {0.95f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.6f, 0.5f};
        case G::BianfuShi: return {0.55f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.4f, 0.4f};
        case G::Renma_b: return {0.95f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f};
        case G::FengMo: return {0.95f, 1.1f, 14.1f, 14.5f, 1.0f, 5.0f, 0.7f, 0.5f};
        case G::Danmu: return {1.95f, 1.1f, 14.1f, 14.5f, 1.0f, 1.5f, 0.65f, 0.5f};
        case G::DanmuTou: return {0.95f, 1.1f, 14.1f, 14.5f, 1.0f, 1.5f, 0.65f, 0.5f};
        case G::FengJuRen: case G::FengJuRen_dun:
            return {0.9f, 0.9f, 1.8f, 4.5f, 1.0f, 5.0f, 0.5f, 0.35f};
        case G::Huoqiu: case G::HuoqiuJu: case G::HuoqiuHei:
            return {0.55f, 1.1f, 1.3f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f};
        case G::RedChao: return {1.1f, 1.1f, 14.1f, 14.5f, 1.0f, 4.5f, 0.7f, 0.6f};
        case G::Zuandi: return {1.1f, 1.1f, 1.5f, 4.5f, 0.5f, 5.0f, 0.8f, 0.5f};
        case G::ZuandiLaser: return {0.95f, 1.1f, 14.1f, 14.5f, 1.0f, 7.0f, 0.3f, 0.3f};
        case G::ZuandiGai: return {1.1f, 1.1f, 1.5f, 4.5f, 0.5f, 5.0f, 1.0f, 1.0f};
        case G::Sishen: return {1.15f, 1.4f, 14.1f, 14.5f, 1.0f, 5.0f, 0.25f, 0.2f};
        case G::SishenGu: return {1.25f, 1.5f, 14.1f, 14.5f, 1.0f, 5.0f, 0.25f, 0.2f};
        case G::HuomoGong: case G::HuomoFire: case G::HuomoXue:
            return {0.95f, 1.1f, 14.1f, 14.5f, 1.0f, 8.0f, 0.7f, 0.5f};
        case G::BossFenmo: return {0.95f, 1.0f, 1.6f, 6.5f, 1.0f, 5.0f, 1.2f, 0.8f};
        case G::BossZuandi: return {0.95f, 1.0f, 1.6f, 6.5f, 1.0f, 5.0f, 0.4f, 0.4f};
        default: return {1.15f, 1.1f, 1.4f, 4.5f, 1.0f, 5.0f, 0.5f, 0.5f};
    }
}

int gongTypeOf(G gt) {
    switch (gt) {
        case G::FengMo: case G::Danmu: case G::DanmuTou: case G::SishenGu: case G::HuomoGong:
        case G::HuomoFire: case G::HuomoXue:
            return 2;
        case G::Huoqiu: case G::HuoqiuJu: case G::HuoqiuHei: return 3;
        case G::BianfuShi: return 4;
        case G::RedChao: return 5;
        case G::ZuandiLaser: case G::Sishen: return 7;
        case G::BossZuandi: return 8;
        case G::Zuandi: case G::ZuandiGai: return 9;
        default: return 1;
    }
}

GameData::EasyGT easyOf(G gt) {
    using E = GameData::EasyGT;
    switch (gt) {
        case G::Bianfu: case G::BianfuBig: case G::BianfuTou: case G::BianfuTu: return E::fly;
        case G::FengMo: case G::Danmu: case G::DanmuTou: case G::SishenGu: case G::HuomoGong:
        case G::HuomoFire: case G::HuomoXue:
            return E::yuan;
        case G::RedChao: return E::noMove;
        case G::ZuandiLaser: case G::ZuandiGai: return E::randMove;
        default: return E::jin;
    }
}

// The kinds with a skill besides the attack: the wind demon, the bombers, the
// wind giants, the red nest, the laser driller, the reapers and the fire demons.
bool hasSkill(G gt) {
    switch (gt) {
        case G::FengMo: case G::Danmu: case G::DanmuTou: case G::FengJuRen: case G::FengJuRen_dun:
        case G::RedChao: case G::ZuandiLaser: case G::Sishen: case G::SishenGu: case G::HuomoGong:
        case G::HuomoFire: case G::HuomoXue:
            return true;
        default: return false;
    }
}

}  // namespace

void GuaiCtrl::kindValues(GameData::GuaiType gt) {
    const KindRow r = rowOf(gt);
    time_idle = r.timeIdle;
    time_attack = r.timeAttack;
    attackRange = r.atkRange;
    searchRange = r.seekRange;
    attackCd = r.atkCd;
    skillCd = r.skCd;
    xueCao_per = r.barX;
    xueCao_per_y = r.barY;
    _gongType = gongTypeOf(gt);
    _easyGT = easyOf(gt);
    haveAtk = true;
    haveSK = hasSkill(gt);

    switch (gt) {
        case G::SlameHg: case G::SlameLv: case G::SlameRed: case G::SlameHg_xiao: case G::SlameLv_xiao:
        case G::SlameRed_xiao: case G::SlameHg_big: case G::SlameLv_big: case G::SlameRed_big:
        case G::SlameHg_sup: case G::SlameRed_sup:
            aniType_idle = aniType_move = "待机和移动";
            aniType_skill = aniType_attack = "攻击";
            aniType_death = "死亡";
            break;
        case G::zhizhu_xiao: aniType_skill = aniType_death = "自爆"; break;
        case G::Bianfu: case G::BianfuTu:
            aniType_idle = aniType_move = "移动";
            aniType_skill = "攻击";
            break;
        case G::BianfuBig: case G::BianfuTou:
            aniType_idle = "移动";
            aniType_skill = "攻击";
            break;
        case G::BianfuShi:
            aniType_move = "待机";
            aniType_skill = "预警";
            aniType_attack = aniType_death = "爆炸";
            break;
        case G::FengMo:
            aniType_idle = aniType_move = "待机和移动";
            aniType_skill = "攻击";
            break;
        case G::Danmu: case G::DanmuTou:
            aniType_idle = aniType_move = "待机和移动";
            aniType_skill = "投弹攻击";
            break;
        case G::FengJuRen:
            aniType_move = "待机";
            aniType_skill = "攻击";
            break;
        case G::FengJuRen_dun:
            aniType_move = "待机";
            aniType_skill = "蓄力";
            aniType_skill2 = "盾牌破裂";
            break;
        case G::Huoqiu: case G::HuoqiuJu: case G::HuoqiuHei:
            aniType_idle = aniType_move = "移动";
            aniType_skill = aniType_attack = aniType_death = "自爆";
            break;
        case G::RedChao:
            aniType_move = "待机";
            aniType_skill = aniType_attack = "召唤";
            aniType_death = "死亡自爆";
            aniType_not = "死亡抖动";
            break;
        case G::Zuandi:
            aniType_skill = "攻击";
            aniType_not = "钻入地面";
            aniType_yes = "钻出地面";
            break;
        case G::ZuandiLaser:
            aniType_move = "待机";
            aniType_skill = "蓄力";
            aniType_not = "钻入地面";
            aniType_yes = "钻出地面";
            break;
        case G::ZuandiGai:
            aniType_skill = "攻击";
            aniType_not = "钻入地面";
            aniType_yes = "地下移动";
            break;
        case G::Sishen:
            aniType_move = "待机";
            aniType_skill = aniType_attack = "攻击";
            break;
        case G::SishenGu:
            aniType_move = "待机";
            aniType_skill = "禁锢";
            break;
        case G::HuomoGong: case G::HuomoFire: case G::HuomoXue:
            aniType_idle = aniType_move = "待机";
            aniType_skill = "攻击";
            break;
        case G::BossFenmo:
            aniType_move = "待机";
            aniType_attack = "普攻";
            aniType_skill = "技能1";
            aniType_skill2 = "技能2";
            break;
        case G::BossZuandi:
            aniType_skill = "弹幕三连射";
            aniType_skill2 = "召唤小蜘蛛";
            aniType_skill3 = "地下召唤小蜘蛛";
            aniType_skill4 = "背盖分身";
            aniType_not = "钻入地面";
            aniType_yes = "钻出地面";
            break;
        default: break;
    }

    switch (gt) {
        case G::SlameHg_big: case G::SlameLv_big: case G::SlameRed_big: case G::BianfuBig: case G::FengJuRen:
        case G::FengJuRen_dun: case G::Zuandi:
            effScal = 2;
            break;
        case G::SlameHg_sup: case G::SlameRed_sup:
            effScal = 2;
            kaSkCD = 0.3f;
            break;
        case G::BianfuTou:
            ifTou = false;
            touLent = static_cast<float>(CommonSet::getRandInt(0, 50)) * 0.1f;
            break;
        case G::FengMo: case G::Danmu: case G::DanmuTou: case G::ZuandiLaser: case G::HuomoGong:
        case G::HuomoFire: case G::HuomoXue:
            kaSkCD = 0.1f;
            break;
        case G::RedChao:
            kaSkCD = 0.2f;
            skillTimer = 0;
            break;
        case G::Sishen:
            kaSkCD = 0.1f;
            skillTimer = 1;
            break;
        case G::SishenGu: kaSkCD = 0.4f; break;
        case G::ZuandiGai: effScal = 1; break;
        case G::BossFenmo:
            kaSkCD = 0.55f;
            kaSkCD2 = 0.6f;
            skillCd2 = 6;
            kaAtkCD = 0.6f;
            break;
        case G::BossZuandi:
            effScal = 2;
            kaSkCD = 0.55f;
            kaSkCD2 = 0.6f;
            skillCd2 = 6;
            break;
        default: break;
    }
    if (gt == G::Zuandi || gt == G::ZuandiLaser || gt == G::BossZuandi) ifDown = true;
}

void GuaiCtrl::initSetByType(int gt) {
    _gt = static_cast<GameData::GuaiType>(gt);
    npT = GameData::NpcTp::guai;
    effScal = 1;
    kindValues(_gt);
    searchGao = 1.6f;
    model_per = transform()->localScale().x;

    SingtonData* s = SingtonData::getInstance();
    sington = s;
    const int row = CommonSet::getIdByGT(_gt);
    priceZhao = CommonSet::strToInt(s->getGuaiData(row, GameData::zd_gw_drop));
    isMagic = CommonSet::strToInt(s->getGuaiData(row, GameData::zd_gw_ifMo)) != 0;
    herGong = CommonSet::strToInt(s->getGuaiData(row, isMagic ? GameData::zd_gw_mogong : GameData::zd_gw_gong));
    _life_begin = _life_now = CommonSet::strToInt(s->getGuaiData(row, GameData::zd_gw_hp));
    const int tableSpeed = CommonSet::strToInt(s->getGuaiData(row, GameData::zd_gw_speed));
    speed_set = static_cast<float>(tableSpeed);
    speedStar = static_cast<float>(tableSpeed) * 0.02f;

    if (s->roundMod == GameData::RoundMod::fangxian) priceZhao /= 2;

    const int levelKey = s->sceneNum * 1000 + s->roundNum;
    const double hpAdd = CommonSet::strToFlo(s->getRdData(levelKey, GameData::rdDt_hpPer));
    const double atkAdd = CommonSet::strToFlo(s->getRdData(levelKey, GameData::rdDt_gPer));
    herGong = static_cast<int>(atkAdd * herGong);
    _life_begin = _life_now = std::trunc(_life_begin * hpAdd);

    setByDegree();
    speed = speedStar;
}

void GuaiCtrl::setByDegree() {
    SingtonData* s = sington ? sington : SingtonData::getInstance();
    const float wave = static_cast<float>(s->nowWave);
    switch (s->degree) {
        case GameData::EasyLv::com:
            herGong = static_cast<int>(herGong * 0.9);
            _life_begin *= 1.6;
            _life_now *= 1.6;
            speedStar += wave * 2 * 0.02f;
            break;
        case GameData::EasyLv::hard:
            herGong *= 2;
            _life_begin *= 3 * 1.6;
            _life_now *= 3 * 1.6;
            speedStar += wave * 4 * 0.02f;
            break;
        case GameData::EasyLv::diyu:
            herGong = static_cast<int>(herGong * 3.4);
            _life_begin *= 5.8 * 1.6;
            _life_now *= 5.8 * 1.6;
            speedStar += wave * 5 * 0.02f;
            break;
    }
    if (_gt == G::BossFenmo || _gt == G::BossZuandi) bossMusic();
}

void GuaiCtrl::start() { initStart(); }

void GuaiCtrl::update() { frameStep(); }
