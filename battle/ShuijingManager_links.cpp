// The crystal's calls into its neighbours: wave director, monsters, effect
// factory, sound player, battle screen, camera and heroes.
#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "combat/DiboCtrl.h"
#include "combat/EneBeDam.h"
#include "combat/GuaiBase.h"
#include "combat/ZhuiZong.h"
#include "combat/zidan_crystl.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"

void ShuijingManager::findManagers() {
    singlData = SingtonData::getInstance();
    if (auto* go = engine().findWithTag(GameData::tagSpwan)) spm = go->getComponent<SpawnManager>();
}

engine::GameObject* ShuijingManager::effect(int /*n*/, engine::Vec3 /*pos*/) { return nullptr; }
engine::GameObject* ShuijingManager::effect2(int /*n*/, engine::Vec3 /*pos*/) { return nullptr; }
engine::GameObject* ShuijingManager::buffMark(int /*n*/, engine::Vec3 /*pos*/) { return nullptr; }
void ShuijingManager::sound(int /*n*/) {}
void ShuijingManager::sound2(int /*n*/) {}
void ShuijingManager::showBuzu() {}
void ShuijingManager::showDefeat() {}
void ShuijingManager::shake() {}
void ShuijingManager::showTeach5() {}
void ShuijingManager::showUpText() {}
void ShuijingManager::cardIdsFromScreen() {}
void ShuijingManager::heroSkill(int /*which*/) {}
void ShuijingManager::heroPerk(engine::GameObject* /*hero*/, int /*id*/) {}
void ShuijingManager::setPortal(engine::GameObject* /*portal*/, GameData::HeroType /*kind*/, engine::Vec3 /*pos*/,
                                int /*logoPos*/) {}

void ShuijingManager::heroesStand() {
    if (auto* s = spm.get()) s->CtrlHeroStand();
}

std::vector<engine::GameObject*> ShuijingManager::onlineHeroes() const {
    std::vector<engine::GameObject*> out;
    if (auto* s = spm.get())
        for (const auto& h : s->heroListOnline)
            if (auto* go = h.obj.get(); go && CommonSet::ifThisHero(static_cast<GameData::HeroType>(h.heroType)))
                out.push_back(go);
    return out;
}

void ShuijingManager::knockBack(engine::GameObject* guai) {
    if (auto* gb = guai->getComponent<GuaiBase>()) gb->jitui_ddt(true);
}

void ShuijingManager::slowGuai(engine::GameObject* guai, const BuffBean& bf) {
    if (auto* gb = guai->getComponent<GuaiBase>()) gb->handBuffs(bf);
}

void ShuijingManager::hitGuai(engine::GameObject* guai, const std::shared_ptr<AttackEventArgs>& record) {
    if (auto* d = guai->getComponent<EneBeDam>()) d->eneBeDam(gameObject(), record);
}

void ShuijingManager::setShot(engine::GameObject* shot, engine::GameObject* target,
                              const std::shared_ptr<AttackEventArgs>& record) {
    if (auto* z = shot->getComponent<zidan_crystl>()) {
        z->targetObj = target;
        z->args = record;
    }
}

void ShuijingManager::setHoming(engine::GameObject* shot, engine::GameObject* target,
                                const std::shared_ptr<AttackEventArgs>& record) {
    if (auto* z = shot->getComponent<ZhuiZong>()) {
        z->targetObj = target;
        z->args = record;
    }
}

void ShuijingManager::setWave(engine::GameObject* wave, engine::GameObject* target,
                              const std::shared_ptr<AttackEventArgs>& record) {
    if (auto* d = wave->getComponent<DiboCtrl>()) {
        d->targetObj = target;
        d->args = record;
    }
}

void ShuijingManager::replayFeng() {
    auto* go = effFeng.get();
    if (!go) return;
    go->setActive(true);
    if (auto* anim = go->getComponent<engine::SkeletonAnimation>()) anim->play("Sprite", false);
}
