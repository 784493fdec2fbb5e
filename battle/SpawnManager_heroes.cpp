// Heroes at battle start: the heroes created off the field, the neighbour
// portraits of the single-hero mode and the first summons.
#include "battle/SpawnManager.h"
#include "core/HeroKind.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Templates.h"

using HeroType = GameData::HeroType;

void SpawnManager::initHeros() {
    for (const HeroKind* k : heroesOnField()) {
        engine::GameObject* go = engine().templates().instantiate(heroTemplates[k->type], {-15, k->offFieldY, 1});
        go->setName(*k->tag);
        prepareOfflineHero(go);
        heroStru.setValue(go, static_cast<int>(k->type));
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
