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
void SpawnManager::heroAddFang(engine::GameObject* /*go*/, float /*amount*/, float /*seconds*/, bool /*healChance*/) {}
void SpawnManager::heroAddGong(engine::GameObject* /*go*/, float /*amount*/, float /*seconds*/) {}
void SpawnManager::heroTodoByType(engine::GameObject* /*go*/, int /*msgID*/, int /*lv*/) {}
bool SpawnManager::heroLifeRatio(engine::GameObject* /*go*/, double& /*ratio*/) const { return false; }
void SpawnManager::setJianqi(engine::GameObject* /*go*/, float /*speed*/,
                             const std::shared_ptr<AttackEventArgs>& /*e*/) {}
void SpawnManager::setQiZj(engine::GameObject* /*go*/, engine::Vec2 /*dir*/,
                           const std::shared_ptr<AttackEventArgs>& /*e*/) {}
void SpawnManager::setXiaolong(engine::GameObject* /*go*/, int /*lv*/) {}
