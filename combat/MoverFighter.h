#pragma once
// What the standalone bat and centaur share: their own life and life bar, the
// hero tag they watch, an end point beside the crystal, the knock-back flight,
// the fixed damage table of their hits and their death. The wave director
// never makes them; a scene or template may carry them.
#include <string>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SkeletonAnimation.h"

class MoverFighter : public engine::Behaviour {
public:
    int state = 0;
    bool dead = false;
    std::string heroTag = "Qishi";
    float speed = 0;
    engine::Ref<engine::GameObject> qsObj;
    int l = 1;
    engine::Ref<engine::GameObject> xuetiao;
    engine::Ref<engine::GameObject> hong;
    double hongLenth = 1;
    double life_begin = 1000;
    double life_now = 1000;
    double life_per = 1;
    double life_per_delt = 0;
    float xueCao_per = 0.5f;
    bool isFlying = false;
    float moveSpeed = 0, speed_a = 0, speed_g = 0;
    float moveSpeed_set = 36, speed_a_set = -500, speed_g_set = -500;
    float xSpeed = 18, ySpeed = 0, jitui_per = 0.1f, timeD = 0, angl = 18;
    engine::Vec3 lastPos;
    engine::Vec3 endPostion;
    int priceZhao = 5;
    float attackCd = 1, skillCd = 5, timePlus = 0;
    engine::Vec3 guaiDir{1, 0, 1};
    float attackRange = 1, searchRange = 5, targetDistance = 0;
    bool inSeachRange = false, inAttackRange = false, ifLockTarget = false;
    engine::Ref<engine::GameObject> lockHero;
    engine::Ref<engine::SkeletonAnimation> anim;

    // The hero tag of a number: 1 "Qishi", 2 "TieJuren", 3 "DiLong", 4 "TianLong",
    // 5 "Cike", 6 "Zhongjian", 7 "Yuangu", 8 "Guiwu".
    static std::string tagOf(int which);
    void beDamaged(engine::GameObject* sender, const AttackEventArgs& e);
    // The knock-up and knock-back of the kind, started from where it stands.
    void jifei();
    void jitui();
    static float GetDistance(engine::Vec3 a, engine::Vec3 b);
    void movetoTarget() {}

protected:
    struct Knock {
        float angl, launch, slow, grav, per;
    };
    // The kind's numbers: speed, body scale, end-point circle around the crystal,
    // the states of its death, attack and skill ends, and its two knocks.
    struct Kind {
        float speed, scale, dx, dy, radius;
        int deathState, deadState, attackState, attackDone, skillState, skillDone;
        std::string idleClip;
        Knock back, up;
    };
    explicit MoverFighter(Kind kind) : kind_(std::move(kind)) {}
    void awake() override;
    void start() override;
    // Steps 1 and 2 of the frame; false when the fighter is dead.
    bool frameHead();
    void stateStep();
    void flight(float dt);
    void walkTo(engine::Vec3 goal, float dt);
    void attackTimer(float dt);
    void startFlight(const Knock& k);
    void die();
    void addFocus(int n) const;
    int focusOf(engine::GameObject* hero) const;
    void playClip(const std::string& clip, bool loop, float s);
    bool clipEnded() const;
    const Kind& kind() const { return kind_; }

private:
    Kind kind_;
};
