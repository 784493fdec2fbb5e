// The controller loop shared by the hero kinds.
#include "heroes/HeroLoop.h"

#include <algorithm>

#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "combat/GuaiBase.h"
#include "combat/GuaiTarget.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"
#include "engine/Rigidbody2D.h"
#include "engine/SkeletonAnimation.h"

using State = GameData::QishiState;

// Runs a hero frame by frame as a state machine over _state. On the field, onlineFrame counts the
// timers down, lets stun, knock-up and the main skill cut the frame short, then has stateStep act
// out the current state and targeting choose the next one, which is acted on a frame later. Off
// the field, update runs the death steps or the idle behaviour. The parts share the lock (lockHero
// with ifLockTarget), the cooldown timers, which are ready once below zero, and the rules filled
// in by the kind.
void HeroLoop::LoopRules::waitingStates() {
    noTargeting = {State::SeletGo};
    keepGone = {State::WT_bd_sk1_before, State::WT_bdSkill1, State::WT_bdSkill2, State::WT_Attack};
    keepStale = {State::WT_bdSkill1, State::WT_bdSkill2};
    noApproach = {State::WT_SG, State::WT_bd_sk1_before, State::WT_bdSkill1, State::WT_bdSkill2, State::WT_Attack};
    noChoice = {State::WT_bd_sk1_before, State::WT_bdSkill1, State::WT_bdSkill2, State::WT_Attack};
}

// ---- Movement ----

void HeroLoop::MovetoAttackPos(float spe, float deltaTime, engine::Vec3 point) {
    UnitLoop::MovetoAttackPos(spe, deltaTime, point);
    updateDir();
}

// ---- Router answers ----

void HeroLoop::doByMSG(int msgID) {
    switch (msgID) {
        case 4: startMainSkill(); break;
        case 5:
            Selected = false;
            if (taoquan) taoquan->setActive(false);
            break;
        case 6:
            Selected = true;
            if (taoquan) taoquan->setActive(true);
            break;
        // The focus count is a plain sum with no lower bound, so each 7 has to be matched by one
        // 8.
        case 7: ++foucusCount; break;
        case 8: --foucusCount; break;
        default: break;
    }
}

int HeroLoop::heroIns(int which) const {
    switch (which) {
        // The cast cuts off the fraction: a life of 12.9 is answered as 12.
        case 3: return static_cast<int>(_life_now);
        // This is the length of the cooldown, not the time left, which runs in mainSkillTimer.
        case 5: return static_cast<int>(mainSkillCd);
        default: return UnitLoop::heroIns(which);
    }
}

bool HeroLoop::heroBollIns(int which) const { return which == 1 && Selected; }

// ---- Start-up ----

void HeroLoop::startCommon() {
    findServices();
    body = getComponent<engine::Rigidbody2D>();
    anim = getComponentInChildren<engine::SkeletonAnimation>(true);
    qishiArmature = anim.get();
    playClip(aniType_idle, true, 1);
    _state = State::Idle;
    Selected = false;
    if (taoquan) taoquan->setActive(false);
    herScale = transform()->localScale();
    if (changeHero) changScale = changeHero->transform()->localScale();
    herPos = transform()->position();
}

// ---- Frame ----

void HeroLoop::update() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    // The early return keeps mainSkillTimer from being counted twice, since onlineFrame counts it
    // too. It also means that the death steps run only once isOnline is false.
    if (isOnline) {
        onlineFrame(dt);
        return;
    }
    if (rules.countMainTimer) mainSkillTimer -= dt;
    if (dead)
        deathSteps();
    else
        offlineAlive();
}

void HeroLoop::onlineFrame(float dt) {
    // The cooldowns are counted before any of the returns below, so they go on running through a
    // stun, a knock-up or the main skill.
    attackTimer -= dt;
    bd_sk2_Timer -= dt;
    bd_sk1_Timer -= dt;
    if (rules.countMainTimer) mainSkillTimer -= dt;
    updateDir();
    updateBuffs();
    if (isbeCtrl) {
        // The idle clip is started only if it is not already running; otherwise it would restart
        // on every stunned frame. _state is left alone, so the unit goes on from there when the
        // stun ends.
        if (!(anim && anim->isPlaying() && anim->lastClip() == aniType_idle)) playClip(aniType_idle, true, 1);
        return;
    }
    if (isbeFei) return;
    // While the main skill runs, the walk back, taps and targeting are all skipped. Only
    // endMainSkill, or another place that clears isMainSking, gives the frame back to them.
    if (isMainSking) {
        mainSkillStep();
        return;
    }
    // Outside the field the unit gives itself a move order. ifAdaptPos marks it as such, so that
    // arrival leads straight to Idle without the pause that follows a player's order.
    if (rules.walkBack && !CommonSet::inScene(position()) && _state != State::WT_bdSkill1) {
        TogoThere = walkBackPoint(position());
        face(TogoThere);
        dropTarget();
        _state = State::SeletGo;
        ifAdaptPos = true;
    }
    handClick();
    stateStep(dt);
    if (dead || inList(_state, rules.noTargeting)) return;
    targeting();
}

void HeroLoop::stateStep(float dt) {
    // The kind is asked first, so a state it handles never reaches the common cases.
    if (kindState()) return;
    switch (_state) {
        case State::SeletGo: {
            canMove = false;
            dropTarget();
            // Held at 0 during the walk, the timer drops below zero on the first frame after it,
            // so the unit can attack without waiting out an old cooldown.
            attackTimer = 0;
            if (!anim || anim->lastClip() != aniType_move) playClip(aniType_move, true, rules.goSpeed);
            const engine::Vec3 p = position();
            // A step of speed times frame time rarely lands exactly on the point, so anything
            // within 0.1 counts as arrived.
            if (CommonSet::GetDistance(p, TogoThere) > 0.1f) {
                MoveToPoint2D(speed, dt, TogoThere);
                updateDir();
            } else if (ifAdaptPos) {
                dropTarget();
                ifAdaptPos = false;
                goIdle();
            } else {
                // Leaving SeletGo here keeps the next frame from starting a second look routine.
                _state = State::WT_SG;
                startRoutine(startLook());
            }
            break;
        }
        case State::Idle:
            if (rules.idleClearsMain) isMainSking = false;
            setClipSpeed(rules.idleSpeed);
            if (!clipIs(aniType_idle)) {
                playClip(aniType_idle, true, rules.idleSpeed);
                canMove = true;
            }
            break;
        case State::WT_SG:
            if (!clipIs(aniType_idle)) playClip(aniType_idle, true, anim ? anim->speed() : 1);
            break;
        case State::Move:
            if (rules.moveHoldSpeed > 0) setClipSpeed(rules.moveHoldSpeed);
            if (clipIs(aniType_move)) break;
            if (rules.moveHoldSpeed > 0 && !(anim && anim->isPlaying())) {
                playClip(aniType_move, true, rules.moveHoldSpeed);
                canMove = true;
            } else {
                playClip(aniType_move, true, rules.moveSpeed);
                if (rules.moveHoldSpeed <= 0) canMove = true;
            }
            _state = State::Moving;
            break;
        case State::Moving:
            if (rules.movingNeedsLock && !ifLockTarget) goIdle();
            break;
        case State::Attack:
            if (rules.attackNeedsLock && !lockHero) {
                goIdle();
                canMove = true;
                break;
            }
            canMove = false;
            playClip(aniType_attack, false, atkScale);
            tmAtk = 0;
            ka_gong_Timer = 0;
            attackTimer = attackCd;
            if (rules.attackSound) sound(rules.attackSound);
            // The state moves on in the same frame, so the clip and the sound start once per
            // attack.
            _state = State::WT_Attack;
            break;
        case State::WT_Attack:
            if (rules.attackNeedsLock && !lockHero) {
                goIdle();
                canMove = true;
                break;
            }
            tmAtk += dt;
            ka_gong_Timer += dt;
            if (ka_gong_Timer > ka_gong_CD) {
                // Parking the timer far below zero gives one hit per swing: with a delay of 0.4
                // and a park of -10, a second hit would need another 10.4 seconds, by which time
                // the clip should have ended.
                ka_gong_Timer = rules.attackPark;
                attackHit();
            }
            if (clipEnded()) {
                tmAtk = 0;
                canMove = true;
                goIdle();
            }
            break;
        default: break;
    }
}

void HeroLoop::targeting() {
    SpawnManager* s = spm.get();
    if (!s) return;
    const float dt = static_cast<float>(engine().time().deltaTime());
    const engine::Vec3 me = position();

    if (!ifLockTarget) {
        if (s->guaiStructList.empty()) return;
        engine::GameObject* best = GuaiTarget::nearest(s, me, 100);
        if (!best) {
            if (!rules.fallbackFirstEntry) return;
            // With no candidate in reach the first entry still supplies a distance for the range
            // flags. It is locked only if it is nearer than searchRange, and keepsLock judges it
            // on the next frame.
            best = s->guaiStructList.front().obj.get();
            if (!best) return;
        }
        const engine::Vec3 tp = best->transform()->position();
        targetDistance = CommonSet::GetDistance(me, tp);
        inSeachRange = targetDistance < searchRange;
        inAttackRange = targetDistance < attackRange;
        if (targetDistance < searchRange) {
            face(tp);
            lockHero = best;
            ifLockTarget = true;
        }
        return;
    }

    engine::GameObject* target = lockHero.get();
    if (!target) {
        // The locked object is gone. States in keepGone play on to their end; in any other the
        // unit lets go and looks for a new target.
        if (!inList(_state, rules.keepGone)) {
            dropTarget();
            goIdle();
        }
        return;
    }
    const engine::Vec3 tp = target->transform()->position();
    targetDistance = CommonSet::GetDistance(me, tp);
    if (!keepsLock(target, targetDistance)) {
        dropTarget();
        goIdle();
        return;
    }

    const bool far = targetDistance >= attackRange;
    if (far || !inAttackPos(tp)) {
        // The unit also stands still while its attack cooldown runs, and sets off only when
        // attackTimer is below zero.
        if (inList(_state, rules.noApproach) || attackTimer >= 0 || !approachable(tp, far)) return;
        approach(tp, far, dt);
        return;
    }

    inAttackRange = true;
    onAttackPos(target);
    if (inList(_state, rules.noChoice)) return;

    auto passive = [&](float& timer, float cd, bool can, State st, bool turn) {
        if (timer >= 0) return false;
        // The result is true even when takePassive only puts the passive off, so the choice ends
        // for this frame. On the next frame that timer stands near 1000 and the other passive or
        // the attack gets its turn.
        takePassive(timer, cd, can, st, turn, tp);
        return true;
    };
    auto bd1 = [&] { return passive(bd_sk1_Timer, bd_sk1_CD, canBd1, passive1State(), rules.faceOnPassive1); };
    auto bd2 = [&] { return passive(bd_sk2_Timer, bd_sk2_CD, canBd2, State::BD_skill2, true); };
    if (rules.passive1First ? (bd1() || bd2()) : (bd2() || bd1())) return;
    if (attackTimer < 0) {
        ka_gong_Timer = 0;
        attackTimer = attackCd;
        face(tp);
        ++atkNum;
        _state = State::Attack;
        return;
    }
    if (_state != State::Idle) goIdle();
}

// deadStep goes 1, 2, 5. Step 1 takes the hero off the spawn list and starts the clip once, step 2
// waits for the clip to end, and 5 has no case, so the routine and the portrait change are not
// repeated.
void HeroLoop::deathSteps() {
    switch (deadStep) {
        case 1:
            canMove = false;
            if (SpawnManager* s = spm.get()) s->reMoveHeroLs(gameObject()->instanceId());
            playClip(aniType_death, false, deathClipSpeed());
            reborn_Timer = 0;
            deadStep = 2;
            break;
        case 2:
            if (!clipEnded()) break;
            startRoutine("delayOut", delayOut());
            deadStep = 5;
            if (UIManager* ui = ui_m.get()) {
                const int slot = ui->getWhichPos(ht);
                ui->logoHei(slot);
                ui->showKulou(slot, true);
            }
            break;
        default: break;
    }
}

void HeroLoop::offlineAlive() {
    if (anim && !anim->isPlaying()) anim->playWithRepeat(aniType_idle);
}

// ---- Per-kind rules ----

engine::Vec3 HeroLoop::walkBackPoint(engine::Vec3 from) const {
    const SingtonData* s = single ? single : SingtonData::getInstance();
    // The goal lies half a unit inside the edge on the unit's own side, at the same height: with a
    // right edge of 8, a unit at x = 9 walks to 7.5. The sign test relies on x = 0 lying within
    // the field.
    return {from.x > 0 ? s->warRect_x2() - 0.5f : s->warRect_x1() + 0.5f, from.y, from.z};
}

bool HeroLoop::approachable(engine::Vec3 target, bool /*far*/) const { return CommonSet::inScene(target); }

bool HeroLoop::keepsLock(engine::GameObject* target, float distance) const {
    return distance < searchRange && (GuaiTarget::canTarget(target) || inList(_state, rules.keepStale));
}

// A passive that comes up ready while it is not available is put off instead.
void HeroLoop::takePassive(float& timer, float cd, bool can, State st, bool turn, engine::Vec3 target) {
    if (!can) {
        // The passive is not considered again until these 1000 seconds have run down or other code
        // resets the timer.
        timer = 1000;
        return;
    }
    timer = cd;
    if (turn) face(target);
    _state = st;
}

// A passive taken here leaves its timer below zero; beginPassive must re-arm it from the passive's
// own state, or it would be chosen again.
void HeroLoop::takePassiveFacing(float& timer, bool can, State st, engine::Vec3 target) {
    face(target);
    if (can)
        _state = st;
    else
        timer = 1000;
}

// ---- Helpers ----

void HeroLoop::endMainSkill(bool clearGod) {
    isMainSking = false;
    if (clearGod) isGod = false;
    // Clearing the flag is enough to start a new search, because targeting reads ifLockTarget
    // before it looks at lockHero.
    ifLockTarget = false;
    canMove = true;
    _state = State::Idle;
}

void HeroLoop::goIdle() { _state = State::Idle; }

void HeroLoop::beginPassive(int which, const std::string& clip, float clipSpeed, State next) {
    playClip(clip, false, clipSpeed);
    if (which == 1) {
        ka_bd1_Timer = 0;
        bd_sk1_Timer = bd_sk1_CD;
    } else {
        ka_bd2_Timer = 0;
        bd_sk2_Timer = bd_sk2_CD;
    }
    _state = next;
}

bool HeroLoop::passiveMoment(int which, float dt) {
    float& t = which == 1 ? ka_bd1_Timer : ka_bd2_Timer;
    t += dt;
    if (t <= (which == 1 ? ka_bd1_CD : ka_bd2_CD)) return false;
    t = -10;
    return true;
}

void HeroLoop::beginMain(const std::string& clip, float clipSpeed, State next) {
    setClipSpeed(clipSpeed);
    playClip(clip, false, clipSpeed);
    ka_main_Timer = 0;
    _state = next;
}

bool HeroLoop::mainMoment(float dt) {
    ka_main_Timer += dt;
    if (ka_main_Timer <= ka_mainCD) return false;
    // Parked lower than the passives' -10, so that even a long main-skill clip gives a single hit
    // moment.
    ka_main_Timer = -100;
    return true;
}

bool HeroLoop::hitMoment(float& timer, float moment, float park) {
    // The frame time is added here, so call this once per frame for a given timer.
    timer += static_cast<float>(engine().time().deltaTime());
    if (timer <= moment) return false;
    timer = park;
    return true;
}

bool HeroLoop::inList(State s, const std::vector<State>& list) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Copies the pointers out, so a caller can hit monsters while the spawn list changes under it.
// Entries whose object is gone are skipped, and without a spawn manager the result is empty. The
// pointers are plain and should not be kept beyond the frame.
std::vector<engine::GameObject*> HeroLoop::liveGuai() const {
    std::vector<engine::GameObject*> out;
    if (const SpawnManager* s = spm.get())
        for (const auto& g : s->guaiStructList)
            if (engine::GameObject* go = g.obj.get()) out.push_back(go);
    return out;
}
