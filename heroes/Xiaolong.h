#pragma once
// The little dragon summoned by the sky dragon: a short-lived ally of its own
// kind (no life, not in the online list, never a monster's target). It locks
// the nearest monster in range, preferring one no other unit has claimed,
// rises or sinks to its row and shoots at it from afar through its own skill
// event; after 17 or 25 s it leaves.
#include <memory>
#include <string>
#include <vector>

#include "core/AttackEventArgs.h"
#include "core/GameEnums.h"
#include "core/UnitStates.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SkeletonAnimation.h"
#include "heroes/HeroMsgTarget.h"

class AudioManager;
class HeroData;
class SingtonData;
class SpawnManager;

class Xiaolong : public engine::Behaviour, public HeroMsgTarget {
public:
    using State = GameData::QishiState;
    using SkillEvent = engine::Event<engine::GameObject*, const std::shared_ptr<AttackEventArgs>&>;

    static inline const std::string aniType_idle = "待机和移动";
    static inline const std::string aniType_attack = "攻击";

    // Skill event: (sender object, record). The wave director subscribes.
    SkillEvent OnDamagedHandler;

    GameData::HeroType ht = GameData::HeroType::Xiaolong;
    float model_per = 0.6f;
    float speed = 3;
    float attackRange = 14.5f;
    float searchRange = 15;
    float attackCd = 1;
    float attackTimer = 0;
    float ka_gong_CD = 0.25f;
    float ka_gong_Timer = 0;
    float damageRange = 1.1f;
    float lifeCD = 17;
    float lifeTimer = 0;
    int sklv = 0;
    float mainSkillCd = 4, mainSkillTimer = 0;     // counted, not read
    float jianqiCD = 15, jianqiTimer = 15;         // counted, not read
    float bd_sk1_CD = 13, bd_sk1_Timer = 13;       // counted, not read
    float suTimer = 0;
    bool ifAddSu = false;
    std::vector<engine::GameObject*> lsInEye, lslock, lsnoLk;
    engine::Ref<engine::GameObject> lockHero;
    bool ifLockTarget = false;
    bool inAttackRange = false;
    bool canMove = true;
    bool isOnline = false;
    int foucusCount = 0;
    engine::Vec3 heroDir{1, 0, 0};
    engine::Vec2 heroDir2D{1, 0};
    bool isToRight = true;
    State state = State::Idle;
    // Written, not read.
    float deltAttackpos = 0.3f, adaptLen = 0.2f, ka_bd2_CD = 0.76f, ka_mainCD = 0.7f, ka_bd1_CD = 0.65f;
    float changePer = 1;
    std::string thisTag = "Xiaolong";

    engine::Ref<AudioManager> audio_m;
    engine::Ref<SpawnManager> spm;
    SingtonData* single = nullptr;
    HeroData* herData = nullptr;
    engine::Ref<engine::SkeletonAnimation> anim;

    void HeroInit();
    // Life time and skill level: 17 s below level 3, 25 s from level 3.
    void resetIns(int lv);
    void DoItNow(bool flag, int ski_Id, int lv);
    // Leaves: off, lock cleared, its off-field list entry removed, destroyed.
    void outThis();
    void updateDir();
    bool inAttackPos(engine::Vec3 target) const;
    void MoveToPoint2D(float spe, float dt, engine::Vec3 point);
    void MovetoAttackPos(float spe, float dt, engine::Vec3 target);
    // A faster attack for about 10 s (nothing calls it).
    void addGongsu();

    // ---- Router answers (HeroMsgTarget) ----
    void doByMSG(int msgID) override;
    int heroIns(int which) const override { return which == 2 ? foucusCount : 0; }
    void setHeroIns(int which, int num) override;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void stateStep(float dt);
    // False in the frames that end the targeting early (search, drop, wait).
    bool targeting(float dt);
    void face(engine::Vec3 point);
    void dropLock();
    bool clipIs(const std::string& clip) const;
};
