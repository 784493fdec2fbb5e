#pragma once
// Circle tower bought at summon circle 3 or 4: shoots a homing shot at a
// monster in range about every two seconds, has five lives and explodes when
// they are gone.
#include <memory>
#include <vector>

#include "core/AttackEventArgs.h"
#include "core/EnemyAttackEventArgs.h"
#include "core/GameEnums.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class SpawnManager;
class EffectManager;
class AudioManager;
class UIManager;

class fu_crystle : public engine::Behaviour {
public:
    GameData::HeroType ht = GameData::HeroType::FuShui;
    bool isMagic = false;
    int sj_life_begin = 5;
    int sj_life_now = 5;
    int lifeStep = 0;  // 0 standing, 1 explosion to start, 2 exploding
    float gongtimer = 0;
    float gong_cd = 2;
    float gongRange = 20;
    engine::Ref<engine::GameObject> targetObj;
    std::vector<engine::Ref<engine::GameObject>> lsInEye;
    std::vector<engine::Ref<engine::GameObject>> lsnoLk;
    std::vector<engine::Ref<engine::GameObject>> lslock;
    std::vector<engine::Ref<engine::GameObject>> hpList;
    engine::Vec3 hpMidPos;
    float deltLenth = 0.3f;
    // Life-pip template, set in the tower template.
    engine::Prefab hpImg;
    engine::Ref<SpawnManager> spm;
    engine::Ref<EffectManager> effMgr;
    engine::Ref<AudioManager> audio_m;
    engine::Ref<UIManager> ui_m;

    void beDamaged(engine::GameObject* sender, const EnemyAttackEventArgs& e);
    void beDamaged(engine::GameObject* sender, const std::shared_ptr<EnemyAttackEventArgs>& e);
    // Chooses a target and fires at it (the shot timer's action).
    void shoot();
    engine::GameObject* getTarget();
    engine::Routine RemoveThis();

protected:
    void start() override;
    void update() override;

private:
    void findManagers();
    engine::GameObject* makeShot(engine::Vec3 pos);
    void aimShot(engine::GameObject* shot, engine::GameObject* target, const std::shared_ptr<AttackEventArgs>& record);
    void shake(bool strong);
    void sound(int n);
};
