// The circle tower's calls into the effect factory, sound player and camera.
#include "battle/UIManager.h"
#include "battle/fu_crystle.h"
#include "combat/EffectManager.h"
#include "combat/zidan_crystl.h"
#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/cam_shake.h"
#include "engine/Engine.h"
#include "engine/Transform.h"

void fu_crystle::findManagers() {
    if (auto* go = engine().findWithTag(GameData::tagEff)) effMgr = go->getComponent<EffectManager>();
    if (!effMgr) effMgr = EffectManager::Instance.get();
    if (auto* go = engine().findWithTag(GameData::tagUi)) ui_m = go->getComponent<UIManager>();
    if (auto* go = engine().findWithTag(GameData::tagAudio)) audio_m = go->getComponent<AudioManager>();
}

engine::GameObject* fu_crystle::makeShot(engine::Vec3 pos) {
    auto* f = effMgr.get();
    if (!f) return nullptr;
    engine::GameObject* shot = f->getEffct(isMagic ? 15 : 29);
    if (shot) shot->transform()->setPosition(pos);
    return shot;
}

void fu_crystle::aimShot(engine::GameObject* shot, engine::GameObject* target,
                         const std::shared_ptr<AttackEventArgs>& record) {
    if (auto* z = shot->getComponent<zidan_crystl>()) {
        z->targetObj = target;
        z->args = record;
    }
}

void fu_crystle::shake(bool strong) {
    auto* cam = engine().findWithTag(GameData::tagMainCamera);
    auto* s = cam ? cam->getComponent<cam_shake>() : nullptr;
    if (!s) return;
    if (strong)
        s->shake();
    else
        s->shake_xiao();
}

void fu_crystle::sound(int n) {
    if (auto* a = audio_m.get()) a->playEffct(n);
}
