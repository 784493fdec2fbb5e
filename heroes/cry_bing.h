#pragma once
// The allied soldiers of the six soldier kinds: a simple loop without player
// control or skills; targeting spreads them over monsters that no other soldier
// has claimed. The barbarian leaves a blast when it falls.
#include <string>
#include <vector>

#include "core/GameData.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "heroes/HeroBase.h"
#include "heroes/HeroMsgTarget.h"

namespace engine {
class Component;
class Rigidbody2D;
}  // namespace engine

class cry_bing : public HeroBase, public HeroMsgTarget {
public:
    using State = GameData::QishiState;

    // ---- Fields, in declaration order ----
    engine::Ref<engine::GameObject> comS;    // not used
    engine::Ref<engine::GameObject> spawnM;  // not used
    engine::Ref<SpawnManager> spawnManager;
    engine::Vec3 HeroPos;      // not used
    engine::Vec3 HeroHeadPos;  // not used
    float speed = 3;
    float adaptLen = 0.2f;  // not read
    float damageRange = 1.1f;
    engine::Ref<engine::Rigidbody2D> body;
    engine::Vec2 movement;  // not used
    bool canMove = true;
    float delTime = 0;
    bool ifCanLooking = true;
    float mainSkillRange = 4;
    std::vector<int> guaiIDList;
    engine::Ref<engine::Component> antor;  // not used
    engine::Vec3 pos;                      // not used
    static inline const std::string aniType_idle = "待机";
    static inline const std::string aniType_move = "移动";
    static inline const std::string aniType_attack = "攻击";
    static inline const std::string aniType_death = "死亡";
    static inline const std::string aniType_bd_sk1;
    engine::Ref<engine::Component> qishiArmature;
    float attackTimer = 0;
    float ka_gong_Timer = 0;
    float bd_sk2_Timer = 10;
    float ka_bd2_CD = 0.16f;
    float ka_bd2_Timer = 0;
    float ka_bd1_CD = 1.25f;
    float ka_bd1_Timer = 0;
    float bd_sk1_Timer = 7;
    bool canTuci = false;
    engine::Vec3 tuci_start;
    float ka_mainCD = 0.3f;
    float ka_mainCD2 = 1.25f;
    float ka_main_Timer = 0;
    float ka_main_Timer2 = 0;
    float attackRange = 1.5f;
    float searchRange = 10;
    float targetDistance = 0;
    bool inSeachRange = false;
    bool inAttackRange = false;
    float tuciLen = 4.5f;
    float timeIdle = 0.9f;
    float timeAtk = 0.9f;
    float timeMove = 0.9f;
    float timeDie = 0.9f;
    float timerGong = 0;  // not used
    float gongCD = 0;     // drawn at start, not read
    std::vector<engine::Ref<engine::GameObject>> lsInEye;
    std::vector<engine::Ref<engine::GameObject>> lsnoLk;
    std::vector<engine::Ref<engine::GameObject>> lslock;

    cry_bing();

    // The kind's numbers and the life from its card; called right after creation.
    void HeroInitByType(GameData::HeroType type);
    void updateDir() override;
    void handleAttack(GameData::HeroType type);
    bool inAttackPos(engine::Vec3 point) const;
    void MoveToPoint2D(float spe, float deltaTime, engine::Vec3 point);
    void MovetoAttackPos(float spe, float deltaTime, engine::Vec3 point);
    engine::Routine startLook();

    // ---- Router answers ----
    int heroIns(int which) const override;
    void setHeroIns(int which, int num) override;
    HeroBase* heroBase() override { return this; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;

private:
    void stateStep(float dt);
    void targeting();
    void deathSteps();
    void face(engine::Vec3 point);
    bool clipEnded() const;
    bool clipIs(const std::string& clip) const;
    void playClip(const std::string& clip, bool loop, float clipSpeed);
    engine::Vec3 position() const;
};
