// Picture paths and display texts of numbered things.
#include <array>

#include "core/CommonSet.h"
#include "core/HeroKind.h"
#include "core/PicsCardFaces.h"
#include "core/PicsCardUp.h"
#include "core/PicsHeroHeads.h"
#include "core/PicsHeroIcons.h"
#include "core/PicsLevelMap.h"
#include "core/PicsSkills.h"
#include "core/TextsModes.h"

namespace {

using HT = GameData::HeroType;

// The four pictures of each card id 1 to 19 (17 shows the thunderstorm pictures).
struct CardPictures {
    const std::string* upgrade;
    const std::string* shard;
    const std::string* usable;
    const std::string* notUsable;
};
const std::array<CardPictures, 19> kCardPictures = {{
    {&GameData::posKa_jian, &GameData::psCdSp_jian, &GameData::pscd_jian, &GameData::pscdN_jian},  // 1
    {&GameData::posKa_qiang, &GameData::psCdSp_qiang, &GameData::pscd_qiang, &GameData::pscdN_qiang},  // 2
    {&GameData::posKa_gong, &GameData::psCdSp_gong, &GameData::pscd_gong, &GameData::pscdN_gong},  // 3
    {&GameData::posKa_mofa, &GameData::psCdSp_mofa, &GameData::pscd_mofa, &GameData::pscdN_mofa},  // 4
    {&GameData::posKa_yeman, &GameData::psCdSp_yeman, &GameData::pscd_yeman, &GameData::pscdN_yeman},  // 5
    {&GameData::posKa_juren, &GameData::psCdSp_juren, &GameData::pscd_juren, &GameData::pscdN_juren},  // 6
    {&GameData::posKa_jianTa, &GameData::psCdSp_jianTa, &GameData::pscd_jianTa, &GameData::pscdN_jianTa},  // 7
    {&GameData::posKa_liannu, &GameData::psCdSp_liannu, &GameData::pscd_liannu, &GameData::pscdN_liannu},  // 8
    {&GameData::posKa_moTa, &GameData::psCdSp_moTa, &GameData::pscd_moTa, &GameData::pscdN_moTa},  // 9
    {&GameData::posKa_tongtian, &GameData::psCdSp_tongtian, &GameData::pscd_tongtian, &GameData::pscdN_tongtian},  // 10
    {&GameData::posKa_zhiliao, &GameData::psCdSp_zhiliao, &GameData::pscd_zhiliao, &GameData::pscdN_zhiliao},  // 11
    {&GameData::posKa_leibao, &GameData::psCdSp_leibao, &GameData::pscd_leibao, &GameData::pscdN_leibao},  // 12
    {&GameData::posKa_bingdong, &GameData::psCdSp_bingdong, &GameData::pscd_bingdong, &GameData::pscdN_bingdong},  // 13
    {&GameData::posKa_gunmu, &GameData::psCdSp_gunmu, &GameData::pscd_gunmu, &GameData::pscdN_gunmu},  // 14
    {&GameData::posKa_mofaq, &GameData::psCdSp_mofaq, &GameData::pscd_mofaq, &GameData::pscdN_mofaq},  // 15
    {&GameData::posKa_jianci, &GameData::psCdSp_jianci, &GameData::pscd_jianci, &GameData::pscdN_jianci},  // 16
    {&GameData::posKa_leibao, &GameData::psCdSp_leibao, &GameData::pscd_leibao, &GameData::pscdN_leibao},  // 17
    {&GameData::posKa_mabijing, &GameData::psCdSp_mabijing, &GameData::pscd_mabijing, &GameData::pscdN_mabijing},  // 18
    {&GameData::posKa_dujing, &GameData::psCdSp_dujing, &GameData::pscd_dujing, &GameData::pscdN_dujing},  // 19
}};

const CardPictures* cardPictures(int id) {
    if (id < 1 || id > 19) return nullptr;
    return &kCardPictures[static_cast<std::size_t>(id - 1)];
}

// Materials 1 to 14; any other id reads entry 14.
const std::array<std::string, 14> kCaiNames = {
    "原矿",
    "秘银",
    "凤凰羽毛",
    "龙牙",
    "大叔的胡渣",
    "冰魔石",
    "龙爪",
    "封魔石",
    "月之花露",
    "骷髅头",
    "圣魔石",
    "龙鳞",
    "暗物质",
    "星之沙",
};
const std::array<std::string, 14> kCaiDrops = {
    "远古神殿第4天",
    "远古神殿第8天",
    "远古神殿第12天",
    "远古神殿第16天",
    "远古神殿第20天",
    "远古神殿第24天",
    "熔岩神殿第3天",
    "熔岩神殿第7天",
    "熔岩神殿第11天",
    "熔岩神殿第15天",
    "熔岩神殿第19天",
    "熔岩神殿第23天",
    "熔岩神殿第27天",
    "熔岩神殿第31天",
};

// Daily tasks 1 to 18; any other id reads entry 18.
const std::array<std::string, 18> kJobs = {
    "挑战主线关卡3次",
    "购买商店内每日资源5次",
    "开任意宝藏贝壳5个",
    "开任意宝藏贝壳10个",
    "击杀敌人50个",
    "今日首次登陆",
    "铸造任意5件装备",
    "铸造任意10件装备",
    "升级任意英雄10次",
    "升级任意友军单位5次",
    "参与任意挑战2次",
    "扫荡任意关卡5次",
    "女神投幸运币1次",
    "在营地制造任意单位10个",
    "手动释放技能大招5次",
    "观看5次奖励视频",
    "女神许愿3次",
    "收集任意金币气泡10个",
};

// Achievements 1 to 26; any other id reads entry 1.
const std::array<std::string, 26> kScores = {
    "获取3名英雄",
    "获取5名英雄",
    "获取8名英雄",
    "在营地内获得3种友军的战斗单位",
    "在营地内获得5种友军的战斗单位",
    "在营地内获得10种友军的战斗单位",
    "升级任意1名英雄至100级",
    "升级任意5名英雄至100级",
    "铸造一件超神装备",
    "铸造过全部装备",
    "升级任意1名英雄的所有技能至满级",
    "升级任意5名英雄的所有技能至满级",
    "升级任意1名英雄的圣物至满级",
    "升级任意5名英雄的圣物至满级",
    "升级任意1个友军至100级",
    "升级任意5个友军至100级",
    "升级任意10个友军至100级",
    "以普通难度通关第一章节",
    "以普通难度通关第二章节",
    "以困难难度通关第一章节",
    "以困难难度通关第二章节",
    "以极限难度通关第一章节",
    "以极限难度通关第二章节",
    "击杀敌人10000个",
    "击杀敌人50000个",
    "击杀敌人100000个",
};

const std::array<std::string, 3>* skillNames(HT ht) {
    const HeroKind* k = heroKind(ht);
    return k ? k->skillNames : nullptr;
}

}  // namespace

const std::string& CommonSet::getHeroLogo(GameData::HeroType ht) {
    const HeroKind* k = heroKind(ht);
    return k ? *k->logo : GameData::logoPosWhat;
}

const std::string& CommonSet::getHeroLogo(GameData::HeroType ht, bool unlock) {
    if (unlock) return getHeroLogo(ht);
    const HeroKind* k = heroKind(ht);
    return k ? *k->greyLogo : GameData::logoPosWhat;
}

const std::string& CommonSet::getChHeroLogo(GameData::HeroType ht) {
    const HeroKind* k = heroKind(ht);
    return k ? *k->changeLogo : GameData::posChan_nobody;
}

const std::string& CommonSet::getHerCard(int tp) {
    if (tp == -1) return GameData::uiPos_card_no;
    for (const HeroKind& k : heroKinds())
        if (tp != 0 && k.cardNo == tp) return *k.medal;
    return GameData::uiPos_card_qs;
}

std::string CommonSet::getSkLogo(GameData::HeroType ht, int sktp, bool unlock) {
    const auto* names = skillNames(ht);
    if (!names) return GameData::logoPosWhat;
    const std::size_t slot = sktp == 1 ? 0 : sktp == 2 ? 1 : 2;
    return (unlock ? GameData::skYes : GameData::skNo) + (*names)[slot];
}

const std::string& CommonSet::getTitleMod(GameData::RoundMod mod) {
    switch (mod) {
        case GameData::RoundMod::singHero: return GameData::modTitle_1;
        case GameData::RoundMod::fangxian: return GameData::modTitle_3;
        case GameData::RoundMod::kapai: return GameData::modTitle_4;
        case GameData::RoundMod::cryWar: return GameData::modTitle_5;
        default: return GameData::modTitle_2;
    }
}

const std::string& CommonSet::getTxtMod(GameData::RoundMod mod) {
    switch (mod) {
        case GameData::RoundMod::singHero: return GameData::modText_1;
        case GameData::RoundMod::fangxian: return GameData::modText_3;
        case GameData::RoundMod::kapai: return GameData::modText_4;
        case GameData::RoundMod::cryWar: return GameData::modText_5;
        default: return GameData::modText_2;
    }
}

std::string CommonSet::cryLogo_on(int modID) {
    switch (modID) {
        case 1: return GameData::cry_pt_on;
        case 2: return GameData::cry_lan_on;
        case 3: return GameData::cry_hua_on;
        case 4: return GameData::cry_zi_on;
        case 5: return GameData::cry_red_on;
        case 6: return GameData::cry_boss_on;
        default: return {};
    }
}

std::string CommonSet::cryLogo_off(int modID) {
    switch (modID) {
        case 1: return GameData::cry_pt_off;
        case 2: return GameData::cry_lan_off;
        case 3: return GameData::cry_hua_off;
        case 4: return GameData::cry_zi_off;
        case 5: return GameData::cry_red_off;
        case 6: return GameData::cry_boss_off;
        default: return {};
    }
}

const std::string& CommonSet::getCardLogo(int id) {
    const CardPictures* p = cardPictures(id);
    return p ? *p->upgrade : GameData::posKa_jian;
}

std::string CommonSet::getCdYesLg(int id) {
    const CardPictures* p = cardPictures(id);
    return p ? *p->usable : std::string();
}

std::string CommonSet::getCdNotLg(int id) {
    const CardPictures* p = cardPictures(id);
    return p ? *p->notUsable : std::string();
}

std::string CommonSet::getCdSpLogo(int id) {
    if (id == -1) return GameData::psCdSp_no;
    const CardPictures* p = cardPictures(id);
    return p ? *p->shard : std::string();
}

std::string CommonSet::getEquipLogo(int id) {
    return "图标/新装备/" + std::to_string(id);
}

std::string CommonSet::getCaiLogo(int id) {
    return "图标/物品图标/" + std::to_string(id);
}

std::string CommonSet::getFishLogo(int id) {
    return "fish/" + std::to_string(id);
}

const std::string& CommonSet::getCaiName(int id) {
    return kCaiNames[id >= 1 && id <= 13 ? static_cast<std::size_t>(id - 1) : 13];
}

const std::string& CommonSet::getCaiDrop(int id) {
    return kCaiDrops[id >= 1 && id <= 13 ? static_cast<std::size_t>(id - 1) : 13];
}

const std::string& CommonSet::getJobShow(int id) {
    return kJobs[id >= 1 && id <= 17 ? static_cast<std::size_t>(id - 1) : 17];
}

std::string CommonSet::getTxtJob(int) {
    return {};
}

const std::string& CommonSet::getScoreShwo(int id) {
    return kScores[id >= 1 && id <= 26 ? static_cast<std::size_t>(id - 1) : 0];
}
