// The battle screen's calls into neighbours built in other folders: sound,
// floating texts, the perk picker, the reward screen, the video service, the
// crystal, the defence-mode panel and the heroes.
#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "battle/SuccedMgr.h"
#include "battle/UIManager.h"
#include "battle/piaozi.h"
#include "battle/sanOneMgr.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"

void UIManager::findAudio() {}
void UIManager::findCrystal() {
    if (engine::GameObject* go = shuijing.get()) shuij = go->getComponent<ShuijingManager>();
}

void UIManager::playSound(int /*n*/) {}
void UIManager::stopAllMusic() {}
void UIManager::playBgm(int /*track*/) {}
void UIManager::resumeBgm(int /*track*/) {}

void UIManager::piaoziShow(bool red, const std::string& text, float px, float py, float pz) {
    if (engine::GameObject* go = piaozi.get())
        if (auto* p = go->getComponent<::piaozi>()) p->showzi(red ? 1 : 0, text, px, py, pz);
}

void UIManager::sanOneDeal() {
    if (engine::GameObject* go = sanOneUI.get())
        if (auto* m = go->getComponent<sanOneMgr>()) m->beanShowById();
}

namespace {
SuccedMgr* succed(const engine::Ref<engine::GameObject>& panel) {
    return panel ? panel->getComponent<SuccedMgr>() : nullptr;
}
}  // namespace

void UIManager::succedShow(int ifSuc) {
    if (SuccedMgr* m = succed(uiSuccess)) m->doShow(ifSuc);
}
void UIManager::succedRewardTiao() {
    if (SuccedMgr* m = succed(uiSuccess)) m->rewardTiao();
}
void UIManager::succedRewardFail() {
    if (SuccedMgr* m = succed(uiSuccess)) m->rewardFail();
}

bool UIManager::videoReady() { return false; }
void UIManager::showVideo(int /*type*/) {}

void UIManager::crystalReborn() {
    if (engine::GameObject* go = engine().findWithTag(GameData::tagShuij))
        if (auto* c = go->getComponent<ShuijingManager>()) c->ReBorn();
}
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
