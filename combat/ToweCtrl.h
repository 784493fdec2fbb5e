#pragma once
// Tower built by a tower card: shoots the nearest monster that no unit has
// locked yet (else the nearest locked one) within 20, once per interval of its
// kind, with the attack its card had when it was built.
#include <memory>
#include <vector>

#include "core/AttackEventArgs.h"
#include "core/GameEnums.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class CommonSet;
class SpawnManager;
class EffectManager;
class AudioManager;
class UIManager;
class SingtonData;

class ToweCtrl : public engine::Behaviour {
public:
    CommonSet* commonSet = nullptr;
    engine::Ref<SpawnManager> spm;
    engine::Ref<EffectManager> effMgr;
    engine::Ref<AudioManager> audio_m;
    engine::Ref<UIManager> ui_m;
    SingtonData* sington = nullptr;
    bool isMagic = false;
    int taType = 0;
    GameData::HeroType ht = GameData::HeroType::Card_tower;
    GameData::TowerType tt = GameData::TowerType::noting;
    GameData::NpcTp nt = GameData::NpcTp::tower;
    int cdID = 0;
    int gong = 0;
    float gongtimer = 0;
    float gong_cd = 1;
    std::shared_ptr<AttackEventArgs> args;
    float gongRange = 20;
    engine::Ref<engine::GameObject> targetObj;
    float xuanzh = 0;
    engine::Vec2 _dir;
    bool istoRight = false;
    std::vector<engine::Ref<engine::GameObject>> lsInEye, lsnoLk, lslock;

    engine::GameObject* getTar();
    void castAttack();
    std::shared_ptr<AttackEventArgs> getNowArgs(int skill, engine::GameObject* target, int damage) const;

protected:
    void start() override;
    void update() override;

private:
    engine::GameObject* shotAt(int effect, engine::Vec3 at);
};
