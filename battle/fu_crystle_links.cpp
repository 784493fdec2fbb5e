// The circle tower's calls into the effect factory, sound player and camera.
#include "battle/fu_crystle.h"
#include "combat/zidan_crystl.h"
#include "engine/Engine.h"

void fu_crystle::findManagers() {}

engine::GameObject* fu_crystle::makeShot(engine::Vec3 /*pos*/) { return nullptr; }

void fu_crystle::aimShot(engine::GameObject* shot, engine::GameObject* target,
                         const std::shared_ptr<AttackEventArgs>& record) {
    if (auto* z = shot->getComponent<zidan_crystl>()) {
        z->targetObj = target;
        z->args = record;
    }
}

void fu_crystle::shake(bool /*strong*/) {}
void fu_crystle::sound(int /*n*/) {}
