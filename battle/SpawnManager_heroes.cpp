// Heroes at battle start: the heroes created off the field, the neighbour
// portraits of the single-hero mode and the first summons.
#include "battle/SpawnManager.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Templates.h"

using HeroType = GameData::HeroType;

void SpawnManager::initHeros() {
    struct Entry {
        HeroType kind;
        const engine::Prefab* tmpl;
        engine::Vec3 at;
    };
    const Entry heroes[] = {
        {HeroType::Qishi, &qishi, {-15, -1, 1}},         {HeroType::Dilong, &dilong, {-15, -1, 1}},
        {HeroType::Tianlong, &tianlong, {-15, -1, 1}},   {HeroType::Tiejuren, &tieJuren, {-15, -4, 1}},
        {HeroType::Yuangu, &yuanGu, {-15, -4, 1}},       {HeroType::Jujishou, &juJiShou, {-15, -4, 1}},
        {HeroType::Fashi, &fashi, {-15, -4, 1}},         {HeroType::Zhongjian, &zhongjian, {-15, -4, 1}},
    };
    for (const Entry& h : heroes) {
        engine::GameObject* go = engine().templates().instantiate(*h.tmpl, h.at);
        go->setName(CommonSet::GetHeroTag(h.kind));
        prepareOfflineHero(go);
        heroStru.setValue(go, static_cast<int>(h.kind));
        heroListOffline.push_back(heroStru);
    }
}

void SpawnManager::initHerosByCfg() {
    if (singData->roundMod != GameData::RoundMod::singHero) return;
    for (HeroType kind : singData->ls_hero_WtOn)
        if (kind != HeroType::Nobody) setNeighbourLogos(kind);
}

engine::Routine SpawnManager::delaySelHero() {
    co_await engine::wait::seconds(0);
    const auto& team = singData->ls_hero_WtOn;
    // A short line-up leaves the missing slots empty.
    auto at = [&team](std::size_t i) { return i < team.size() ? team[i] : HeroType::Nobody; };
    zhaohuanHero(0.8f, 1, 0, at(0), 1, true);
    if (singData->roundMod == GameData::RoundMod::fangxian) {
        zhaohuanHero(0.1f, 2, 0, at(1), 2, false);
        zhaohuanHero(0.1f, 0, 0, at(2), 3, false);
    }
}

void SpawnManager::zhaohuanHero(float x, float y, float z, HeroType ht, int logoPos, bool ifsel) {
    if (ht == HeroType::Nobody) return;
    openPortal({x, y, z}, ht, logoPos, ifsel);
    // The placement lesson needs a built card to place.
    if (singData->roundMod == GameData::RoundMod::fangxian && singData->mysaveData.ifTchNe6 &&
        !singData->lsBdCfg.empty())
        startRoutine(delayShowTch61());
}

engine::Routine SpawnManager::delayShowTch61() {
    co_await engine::wait::seconds(0.6);
    if (uiShowTchNe61()) engine().time().setTimeScale(0);
}
