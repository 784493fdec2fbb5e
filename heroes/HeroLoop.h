#pragma once
// The controller loop shared by the hero kinds: timers, stun and knock-up,
// the main-skill frame, the walk back into the field, taps, the common states
// (move order, idle, walk, attack), targeting with the choice between the
// passive skills and the normal attack, the death steps and the behaviour off
// the field. A kind supplies its numbers and rules (`rules`), its clip names and
// a few hooks: its main-skill states, its passive-skill states and its hit.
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

class HeroLoop : public HeroBase, public HeroMsgTarget {
public:
    using State = GameData::QishiState;

    // How a kind runs the shared loop.
    struct LoopRules {
        bool walkBack = true;            // step 6: walk back into the battle field
        bool fallbackFirstEntry = true;  // no candidate: measure the first list entry
        bool passive1First = false;      // choice order: passive 1 before passive 2
        bool faceOnPassive1 = true;      // turn to the target when passive 1 starts
        bool idleClearsMain = true;      // the idle state clears isMainSking
        bool attackNeedsLock = false;    // attack states end without a locked object
        bool countMainTimer = false;     // mainSkillTimer counts down, also off the field
        float idleSpeed = 1;             // clip speed set by the idle state
        float goSpeed = 0.5f;            // "移动" speed of a move order
        float moveSpeed = 0.29f;         // "移动" speed of the approach
        float moveHoldSpeed = 0;         // clip speed held in the move state (0: none)
        bool movingNeedsLock = true;     // the walk state ends without a lock
        float lookDelay = 0.3f;          // WT_SG to Idle after a move order
        int attackSound = 0;             // sound of the attack state (0 none)
        float attackPark = -10;          // where the attack hit timer is parked
        // States in which targeting stops after the state step.
        std::vector<State> noTargeting;
        // States that keep a destroyed lock (b), keep a lock that is no longer a
        // candidate (c), block the approach (d, e) and block the choice (f).
        std::vector<State> keepGone;
        std::vector<State> keepStale;
        std::vector<State> noApproach;
        std::vector<State> noChoice;
        // The lists of the kinds after the knight: targeting stops only in a move
        // order; the passive-1 and passive-2 waits keep a lock that is no longer a
        // candidate, and with the attack wait and WT_bd_sk1_before they keep a
        // destroyed lock and block the approach (with WT_SG) and the choice.
        void waitingStates();
    };

    // ---- Fields shared by the controllers, in declaration order ----
    engine::Ref<engine::GameObject> comS;    // not used
    engine::Ref<engine::GameObject> spawnM;  // not used
    engine::Vec3 HeroPos;                    // not used
    engine::Vec3 HeroHeadPos;                // not used
    float speed = 3;
    float adaptLen = 0.2f;  // not used
    float damageRange = 1.1f;
    engine::Ref<engine::Rigidbody2D> body;
    engine::Vec2 movement;  // not used
    bool canMove = true;
    float delTime = 0;
    bool ifCanLooking = true;
    bool ifAdaptPos = false;
    float deltAttackpos = 0.3f;
    float mainSkillRange = 4;
    std::vector<int> guaiIDList;
    float kahoTimer = 0;
    int atkNum = 0;
    int falg = 0;
    engine::Ref<engine::Component> antor;  // not used
    engine::Vec3 pos;                      // not used
    engine::Ref<engine::Component> qishiArmature;
    float attackTimer = 0;
    float ka_gong_Timer = 0;
    float bd_sk2_Timer = 0;
    float ka_bd2_CD = 0;
    float ka_bd2_Timer = 0;
    float ka_bd1_CD = 0;
    float ka_bd1_Timer = 0;
    float bd_sk1_Timer = 0;
    bool canTuci = false;
    bool isRtTu = false;
    engine::Vec3 tuci_start;
    float ka_mainCD = 0;
    float ka_mainCD2 = 1.25f;
    float ka_main_Timer = 0;
    float ka_main_Timer2 = 0;
    float attackRange = 1.1f;
    float searchRange = 4;
    float targetDistance = 0;
    bool inSeachRange = false;
    bool inAttackRange = false;
    float tuciLen = 4.5f;
    float tmAtk = 0;

    // Clip names shared by the kinds.
    std::string aniType_idle = "待机";
    std::string aniType_move = "移动";
    std::string aniType_attack = "攻击";
    std::string aniType_death = "死亡";

    LoopRules rules;

    // ---- Movement ----
    void MoveToPoint2D(float spe, float deltaTime, engine::Vec3 point);
    virtual void MovetoAttackPos(float spe, float deltaTime, engine::Vec3 point);
    virtual bool inAttackPos(engine::Vec3 point) const;
    // After the kind's look delay a unit still standing where ordered looks again.
    engine::Routine startLook();

    // ---- Router answers (HeroMsgTarget) ----
    void doByMSG(int msgID) override;
    int heroIns(int which) const override;
    bool heroBollIns(int which) const override;
    void setHeroIns(int which, int num) override;
    HeroBase* heroBase() override { return this; }

protected:
    void fixedUpdate() override;
    void update() override;

    // Start-up common to the controllers: services, body, skeleton, idle clip,
    // Idle, ring and switch group hidden, scales and position recorded.
    void startCommon();

    // ---- Hooks of a kind ----
    // Message 4: enters the kind's first main-skill state.
    virtual void startMainSkill() = 0;
    // One frame of the main skill; ends it (endMainSkill) when its states are over.
    virtual void mainSkillStep() = 0;
    // The kind's own states (passive skills); false when the state is not one of them.
    virtual bool kindState() = 0;
    // The hit moment of the normal attack.
    virtual void attackHit() = 0;
    // In attack position, before the choice.
    virtual void onAttackPos(engine::GameObject* /*target*/) {}
    // Off the field and alive.
    virtual void offlineAlive();

    // ---- Per-kind rules of the loop (the defaults are the knight's) ----
    // The state a chosen passive 1 enters.
    virtual State passive1State() const { return State::BD_skill1; }
    // Play speed of the death clip.
    virtual float deathClipSpeed() const { return 0.9f; }
    // Where the walk back into the battle field leads from a point outside it.
    virtual engine::Vec3 walkBackPoint(engine::Vec3 from) const;
    // Whether the unit walks toward a target standing there (`far`: beyond attack range).
    virtual bool approachable(engine::Vec3 target, bool far) const;
    // Whether a locked, existing target `distance` away stays locked in the current state.
    virtual bool keepsLock(engine::GameObject* target, float distance) const;
    // A passive whose timer has run out: put off when not available, else taken.
    // The default re-arms the timer here and turns only to a passive it takes.
    virtual void takePassive(float& timer, float cd, bool can, State st, bool turn, engine::Vec3 target);
    // The form of kinds that turn first and re-arm the timer in the passive's own state.
    void takePassiveFacing(float& timer, bool can, State st, engine::Vec3 target);

    // ---- Pieces of the loop ----
    void onlineFrame(float dt);
    void stateStep(float dt);
    void targeting();
    void deathSteps();
    void endMainSkill(bool clearGod);
    void goIdle();
    void face(engine::Vec3 point);
    bool clipEnded() const;
    // Advances a hit-moment timer by the frame time; true once, in the frame it
    // passes `moment`, when it is parked at `park`.
    bool hitMoment(float& timer, float moment, float park);
    bool clipIs(const std::string& clip) const;
    void playClip(const std::string& clip, bool loop, float clipSpeed);
    void setClipSpeed(float s);
    // A live monster that is not down and stands in the battle field.
    static bool isCandidate(engine::GameObject* guai);
    static bool inList(State s, const std::vector<State>& list);
    engine::Vec3 position() const;
    std::vector<engine::GameObject*> liveGuai() const;
};
