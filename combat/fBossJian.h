#pragma once
// The sword boss's rising sword: flies up out of sight, picks a unit and brings
// down three falling swords on it, one a second, each announced by a mark.
#include <memory>

#include "core/EnemyAttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class SpawnManager;
class EffectManager;

class fBossJian : public engine::Behaviour {
public:
    std::shared_ptr<EnemyAttackEventArgs> args;
    float speed = 0;
    engine::Vec2 _dir;
    int step = 0;
    float timer = 0;
    engine::Ref<engine::GameObject> tar;
    engine::Ref<engine::GameObject> quan;
    engine::Ref<EffectManager> effmgr;
    engine::Ref<SpawnManager> spm;
    // Where the chosen unit stood when last seen.
    engine::Vec3 tarPos;

    // A living unit not casting its main skill, heroes before soldiers.
    engine::GameObject* getTar();
    void jian3();
    void yujing();
    void castLuojian(const std::shared_ptr<EnemyAttackEventArgs>& record, engine::GameObject* mark);
    engine::Routine dlYujing(float seconds);

protected:
    void start() override;
    void update() override;
};
