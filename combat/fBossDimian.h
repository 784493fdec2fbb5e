#pragma once
// One falling sword of the sword boss: comes down on its mark and hurts the
// units within 3 of it and the crystal within 2.
#include <memory>

#include "core/EnemyAttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class SpawnManager;
class EffectManager;

class fBossDimian : public engine::Behaviour {
public:
    std::shared_ptr<EnemyAttackEventArgs> args;
    float speed = 0;
    engine::Vec2 _dir;
    int step = 0;
    engine::Ref<engine::GameObject> quan;
    engine::Ref<EffectManager> effmgr;
    engine::Ref<SpawnManager> spm;

protected:
    void start() override;
    void update() override;
};
