// The battle screen's calls into neighbours built in other folders: sound,
// floating texts, the perk picker, the reward screen, the video service, the
// crystal, the defence-mode panel and the heroes.
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"

void UIManager::findAudio() {}
void UIManager::findCrystal() {}

void UIManager::playSound(int /*n*/) {}
void UIManager::stopAllMusic() {}
void UIManager::playBgm(int /*track*/) {}
void UIManager::resumeBgm(int /*track*/) {}

void UIManager::piaoziShow(bool /*red*/, const std::string& /*text*/, float /*x*/, float /*y*/, float /*z*/) {}
void UIManager::sanOneDeal() {}
void UIManager::succedShow(int /*ifSuc*/) {}
void UIManager::succedRewardTiao() {}
void UIManager::succedRewardFail() {}

bool UIManager::videoReady() { return false; }
void UIManager::showVideo(int /*type*/) {}

void UIManager::crystalReborn() {}
void UIManager::rebornBuild() {}

bool UIManager::heroBusy(GameData::HeroType /*ht*/) { return false; }
bool UIManager::heroOnline(GameData::HeroType /*ht*/) { return false; }
bool UIManager::heroAlive(GameData::HeroType /*ht*/) { return false; }
void UIManager::heroMessage(GameData::HeroType /*ht*/, int /*msg*/) {}
void UIManager::heroSelect(GameData::HeroType /*ht*/) {}
void UIManager::unitMessage(engine::GameObject* /*unit*/, int /*msg*/) {}
void UIManager::portalFor(engine::GameObject* /*portal*/, GameData::HeroType /*ht*/, engine::Vec3 /*at*/) {}
void UIManager::setSniperOnline(engine::GameObject* /*sniper*/) {}
void UIManager::lightningInit(engine::GameObject* /*eff*/, engine::Vec3 /*at*/) {}
void UIManager::shakeCamera() {}
