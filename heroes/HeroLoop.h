#pragma once
// The controller loop shared by the hero kinds: timers, stun and knock-up,
// the main-skill frame, the walk back into the field, taps, the common states
// (move order, idle, walk, attack), targeting with the choice between the
// passive skills and the normal attack, the death steps and the behaviour off
// the field. A kind supplies its numbers and rules (`rules`), its clip names and
// a few hooks: its main-skill states, its passive-skill states and its hit.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "heroes/UnitLoop.h"

class HeroLoop : public UnitLoop {
public:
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

    // ---- Fields of the hero kinds over the unit's ----
    bool ifAdaptPos = false;
    float deltAttackpos = 0.3f;
    float kahoTimer = 0;
    int atkNum = 0;
    int falg = 0;
    bool isRtTu = false;
    float tmAtk = 0;

    LoopRules rules;

    // ---- Movement ----
    // Along the row, then facing the way it goes.
    void MovetoAttackPos(float spe, float deltaTime, engine::Vec3 point) override;

    // ---- Router answers (HeroMsgTarget) ----
    void doByMSG(int msgID) override;
    int heroIns(int which) const override;
    bool heroBollIns(int which) const override;

protected:
    void update() override;
    double lookDelay() const override { return rules.lookDelay; }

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
    // Passive 1 or 2 starts: its clip once, its hit timer at 0, its cooldown re-armed, then `next`.
    void beginPassive(int which, const std::string& clip, float clipSpeed, State next);
    // The passive's hit moment: true once, when its timer passes its delay.
    bool passiveMoment(int which, float dt);
    // The main skill's clip once with its timer at 0, then `next`.
    void beginMain(const std::string& clip, float clipSpeed, State next);
    // The main skill's hit moment: true once, when its timer passes its delay.
    bool mainMoment(float dt);
    // Advances a hit-moment timer by the frame time; true once, in the frame it
    // passes `moment`, when it is parked at `park`.
    bool hitMoment(float& timer, float moment, float park);
    static bool inList(State s, const std::vector<State>& list);
    std::vector<engine::GameObject*> liveGuai() const;
};
