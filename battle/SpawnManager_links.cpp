// The director's calls into its neighbours: monsters, heroes, soldiers, the
// battle screen, the effect factory, the sound player and the camera.
#include "battle/SpawnManager.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"

void SpawnManager::findManagers() {}
void SpawnManager::setUpGuai(engine::GameObject* /*go*/, GameData::GuaiType /*kind*/) {}
void SpawnManager::prepareOfflineHero(engine::GameObject* /*hero*/) {}
void SpawnManager::subscribeSkills(engine::GameObject* /*unit*/) {}
void SpawnManager::setNeighbourLogos(GameData::HeroType /*kind*/) {}
void SpawnManager::openPortal(engine::Vec3 /*p*/, GameData::HeroType /*ht*/, int /*logoPos*/, bool /*ifsel*/) {}
void SpawnManager::uiShowTchNe61() {}
// Tutorial hook of the scripted first battle (the tutorial is not built).
void SpawnManager::uiShowTeach1() {}
void SpawnManager::uiUpdateNum(int /*kind*/) {}
// Tutorial steps of waves 3 to 6 of the scripted first battle (the tutorial is not built).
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
