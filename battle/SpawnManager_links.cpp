// Calls into neighbours that are not in the build yet: they do nothing.
#include "battle/SpawnManager.h"
#include "engine/Engine.h"

void SpawnManager::findAudio() {}
bool SpawnManager::knightFighting() const { return false; }
void SpawnManager::prepareOfflineHero(engine::GameObject* /*hero*/) {}
void SpawnManager::subscribeSkills(engine::GameObject* /*unit*/) {}
void SpawnManager::setNeighbourLogos(GameData::HeroType /*kind*/) {}
void SpawnManager::openPortal(engine::Vec3 /*p*/, GameData::HeroType /*ht*/, int /*logoPos*/, bool /*ifsel*/) {}
void SpawnManager::shakeCamera() {}
void SpawnManager::setUpBing(engine::GameObject* /*go*/, GameData::HeroType /*kind*/) {}
void SpawnManager::reviveHero(engine::GameObject* /*go*/, GameData::HeroType /*ht*/, int /*slot*/) {}
bool SpawnManager::heroSelected(engine::GameObject* /*go*/) const { return false; }
void SpawnManager::setHeroState(engine::GameObject* /*go*/, int /*state*/) {}
void SpawnManager::setHeroOnline(engine::GameObject* /*go*/, bool /*on*/) {}
void SpawnManager::sendHeroMsg(engine::GameObject* /*go*/, int /*msg*/) {}
