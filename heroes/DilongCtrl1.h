#pragma once
// An older, self-contained earth dragon controller, kept for object templates
// that carry it. It is inert: it takes itself off the field when created and
// does nothing while off the field; nothing in the game puts it back.
#include <memory>
#include <string>

#include "core/AttackEventArgs.h"
#include "core/UnitStates.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SkeletonAnimation.h"

class HeroData;
class SpawnManager;
namespace engine {
class Rigidbody2D;
}

class DilongCtrl1 : public engine::Behaviour {
public:
    using SkillEvent = engine::Event<engine::GameObject*, const std::shared_ptr<AttackEventArgs>&>;

    SkillEvent OnDamagedHandler;
    std::unique_ptr<HeroData> herData;
    float attackRange = 1.5f;
    float searchRange = 10;
    float attackCd = 1;
    float skillCd = 5;
    float speed = 3;
    int attackNum = 10;
    float damageRange = 5.5f;
    int damageNum = 10;
    engine::Vec3 heroDir{1, 0, 0};
    engine::Vec2 heroDir2D{1, 0};
    int foucusCount = 0;
    bool dead = false;
    bool isOnline = false;
    int falg = 0;
    bool ifLockTarget = false;
    engine::Ref<engine::GameObject> lockHero;
    float timePlus = 0;
    float delTime = 0;
    bool canMove = true;
    bool Selected = false;
    engine::Ref<engine::GameObject> taoquan;
    GameData::QishiState state = GameData::QishiState::Idle;
    engine::Vec3 TogoThere;
    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<engine::SkeletonAnimation> anim;
    engine::Ref<SpawnManager> spm;
    static inline const std::string aniType_idle = "待机";

    DilongCtrl1();
    ~DilongCtrl1() override;

    void HeroInit();
    void HeroDataInit() {}
    void DoItNow(bool flag, int ski_Id);
    void doByMSG(int msgID);
    std::string getData(int num) const;
    static float GetDistance(engine::Vec3 a, engine::Vec3 b);

protected:
    void start() override;
    void update() override;
    void fixedUpdate() override;
};
