// The circle tower's calls into the effect factory, sound player and camera.
#include "battle/UIManager.h"
#include "battle/fu_crystle.h"
#include "combat/EffectManager.h"
#include "combat/zidan_crystl.h"
#include "core/AudioManager.h"
#include "core/GameTags.h"
#include "core/cam_shake.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"
#include "engine/Transform.h"

// Connects the tower to the scene's shared services, found by tag and kept in refs. makeShot and
// aimShot are the two halves of one shot: the first obtains and places the object, the second
// gives it its target and damage record. A service that was not found makes its call do nothing.
void fu_crystle::findManagers() {
    effMgr = engine::tagged<EffectManager>(engine(), GameData::tagEff);
    if (!effMgr) effMgr = EffectManager::Instance.get();
    ui_m = engine::tagged<UIManager>(engine(), GameData::tagUi);
    audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
}

engine::GameObject* fu_crystle::makeShot(engine::Vec3 pos) {
    auto* f = effMgr.get();
    if (!f) return nullptr;
    // The same isMagic flag is copied into the attack record by shoot, so look and damage kind
    // agree.
    engine::GameObject* shot = f->getEffct(isMagic ? 15 : 29);
    if (shot) shot->transform()->setPosition(pos);
    return shot;
}

void fu_crystle::aimShot(engine::GameObject* shot, engine::GameObject* target,
                         const std::shared_ptr<AttackEventArgs>& record) {
    // An effect without this component stays where makeShot put it, with no target or record set
    // here.
    if (auto* z = shot->getComponent<zidan_crystl>()) {
        z->targetObj = target;
        z->args = record;
    }
}

void fu_crystle::shake(bool strong) {
    auto* s = engine::tagged<cam_shake>(engine(), GameData::tagMainCamera);
    if (!s) return;
    if (strong)
        s->shake();
    else
        s->shake_xiao();
}

void fu_crystle::sound(int n) {
    if (auto* a = audio_m.get()) a->playEffct(n);
}
