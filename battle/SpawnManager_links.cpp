// Calls into neighbours that are not in the build yet: they do nothing.
#include "battle/SpawnManager.h"
#include "engine/Engine.h"

void SpawnManager::findUi() {}
void SpawnManager::findEffects() {}
void SpawnManager::findAudio() {}
bool SpawnManager::knightFighting() const { return false; }
void SpawnManager::uiReviveSlot(GameData::HeroType /*ht*/, int /*slot*/) {}
void SpawnManager::uiHeroOn(GameData::HeroType /*ht*/, int /*slot*/) {}
void SpawnManager::setUpGuai(engine::GameObject* /*go*/, GameData::GuaiType /*kind*/) {}
void SpawnManager::prepareOfflineHero(engine::GameObject* /*hero*/) {}
void SpawnManager::subscribeSkills(engine::GameObject* /*unit*/) {}
void SpawnManager::setNeighbourLogos(GameData::HeroType /*kind*/) {}
void SpawnManager::openPortal(engine::Vec3 /*p*/, GameData::HeroType /*ht*/, int /*logoPos*/, bool /*ifsel*/) {}
void SpawnManager::uiShowTchNe61() {}
void SpawnManager::uiShowTeach1() {}
void SpawnManager::uiUpdateNum(int /*kind*/) {}
void SpawnManager::uiTutorialWave(int /*wave*/) {}
void SpawnManager::uiDelayShowSanOne() {}
void SpawnManager::uiShowSuccess() {}
void SpawnManager::shakeCamera() {}
bool SpawnManager::crystalLost() const { return false; }
void SpawnManager::setUpBing(engine::GameObject* /*go*/, GameData::HeroType /*kind*/) {}
void SpawnManager::throwSlm(engine::GameObject* /*go*/, engine::Vec3 /*p*/, bool /*second*/) {}
void SpawnManager::setGuaiLife(engine::GameObject* /*go*/, double /*lfAll*/, double /*lfNow*/) {}
void SpawnManager::reviveHero(engine::GameObject* /*go*/, GameData::HeroType /*ht*/, int /*slot*/) {}
bool SpawnManager::heroSelected(engine::GameObject* /*go*/) const { return false; }
void SpawnManager::setHeroState(engine::GameObject* /*go*/, int /*state*/) {}
void SpawnManager::setHeroOnline(engine::GameObject* /*go*/, bool /*on*/) {}
void SpawnManager::holdGuai(engine::GameObject* /*go*/) {}
void SpawnManager::sendHeroMsg(engine::GameObject* /*go*/, int /*msg*/) {}
void SpawnManager::hitGuai(engine::GameObject* /*guai*/, engine::GameObject* /*sender*/,
                           const AttackEventArgs& /*record*/) {}
void SpawnManager::hitGuai(engine::GameObject* /*guai*/, engine::GameObject* /*sender*/,
                           const std::shared_ptr<AttackEventArgs>& /*record*/) {}
