// The little dragon: life time, states, target choice and its shots.
#include "heroes/Xiaolong.h"

#include <algorithm>

#include "battle/SpawnManager.h"
#include "combat/GuaiBase.h"
#include "combat/GuaiTarget.h"
#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tagged.h"

using State = GameData::QishiState;

namespace {
// States that wait on a clip or a wind-up. In them targeting keeps the lock on a vanished monster
// and does not walk.
bool waiting(State s) {
    return s == State::WT_bd_sk1_before || s == State::WT_bdSkill1 || s == State::WT_bdSkill2 ||
           s == State::WT_Attack;
}
}  // namespace

void Xiaolong::awake() {
    audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
    single = SingtonData::getInstance();
    // Needs single to be set already, because HeroInit reads the hero data through it.
    HeroInit();
    dropLock();
    attackTimer = 0;
    isOnline = true;
}

void Xiaolong::HeroInit() {
    ht = GameData::HeroType::Xiaolong;
    model_per = 0.6f;
    speed = 3;
    // Slightly under searchRange: a monster at 14.8 can be locked but must be approached before it
    // can be shot.
    attackRange = 14.5f;
    searchRange = 15;
    attackCd = 1;
    ka_gong_CD = 0.25f;
    damageRange = 1.1f;
    lifeCD = 17;
    lifeTimer = 0;
    heroDir = {1, 0, 0};
    heroDir2D = {1, 0};
    herData = single->dataObj(GameData::HeroType::Xiaolong);
}

void Xiaolong::start() {
    spm = engine::tagged<SpawnManager>(engine(), GameData::tagSpwan);
    anim = getComponentInChildren<engine::SkeletonAnimation>(true);
    if (anim) anim->play(aniType_idle, true);
    state = State::Idle;
}

void Xiaolong::resetIns(int lv) {
    lifeTimer = 0;
    sklv = lv;
    isOnline = true;
    // Replaces the 17 s from HeroInit: levels below 3 live 17 s, level 3 and up 25 s. The timer
    // restarts too, so a call in mid-life grants the full span.
    lifeCD = lv < 3 ? 17.f : 25.f;
}

void Xiaolong::DoItNow(bool flag, int ski_Id, int lv) {
    auto e = CommonSet::getNowArgs(ski_Id, ht, herData, damageRange, 10, transform()->position(), isToRight,
                                   "英雄施放了技能" + std::to_string(ski_Id), lockHero.get());
    e->skill_lv = lv;
    engine::log::info("英雄施放了技能");
    // The record is built either way, but sent only when flag is set and someone listens.
    if (flag && !OnDamagedHandler.empty()) OnDamagedHandler.invoke(gameObject(), e);
}

void Xiaolong::outThis() {
    // Cleared first, so that later updates return at once while the object waits to be destroyed.
    isOnline = false;
    dropLock();
    if (SpawnManager* s = spm.get()) {
        auto& off = s->heroListOffline;
        const engine::GameObject* me = gameObject();
        // Takes this dragon's entry out of the offline list, matched by object identity, before
        // the object goes.
        off.erase(std::remove_if(off.begin(), off.end(),
                                 [me](const SpawnManager::HeroStruct& h) { return h.obj.get() == me; }),
                  off.end());
    }
    engine().destroy(gameObject());
}

void Xiaolong::updateDir() {
    const engine::Vec3 p = transform()->position();
    // Depth follows height: y = 5 gives -2.4 and y = -5 gives -3.6. This also replaces whatever z
    // a walking step left.
    transform()->setPosition({p.x, p.y, p.y * 0.12f - 3});
    heroDir2D = {heroDir.x, heroDir.y};
    // A zero x matches neither branch, so a purely vertical heading keeps the last facing. Left is
    // shown by a negative x scale.
    if (heroDir.x > 0) {
        isToRight = true;
        transform()->setLocalScale({model_per, model_per, model_per});
    } else if (heroDir.x < 0) {
        isToRight = false;
        transform()->setLocalScale({-model_per, model_per, model_per});
    }
}

bool Xiaolong::inAttackPos(engine::Vec3 target) const {
    return std::fabs(target.y - transform()->position().y) < 0.05f;
}

void Xiaolong::MoveToPoint2D(float spe, float dt, engine::Vec3 point) {
    transform()->setPosition(CommonSet::stepToward(transform()->position(), point, spe * dt));
}

void Xiaolong::MovetoAttackPos(float spe, float dt, engine::Vec3 target) {
    MoveToPoint2D(spe, dt, {transform()->position().x, target.y, 0});
}

void Xiaolong::addGongsu() {
    // Calling this again during the boost restarts its time; the cooldown stays at 0.7 and does
    // not stack.
    suTimer = 0;
    ifAddSu = true;
    attackCd = 0.7f;
}

void Xiaolong::doByMSG(int msgID) {
    if (msgID == 6)
        ++foucusCount;
    else if (msgID == 7)
        --foucusCount;
}

void Xiaolong::setHeroIns(int which, int num) {
    if (which == 2)
        foucusCount = num;
    else if (which == 1)
        foucusCount += num;
}

// The state step runs before targeting, so a state chosen by targeting takes effect in the next
// frame.
void Xiaolong::update() {
    if (!isOnline) return;
    const float dt = static_cast<float>(engine().time().deltaTime());
    lifeTimer += dt;
    // The object goes at the end of the frame: the rest of the frame still runs.
    if (lifeTimer > lifeCD) outThis();
    attackTimer -= dt;
    jianqiTimer -= dt;
    bd_sk1_Timer -= dt;
    mainSkillTimer -= dt;
    updateDir();
    stateStep(dt);
    // The boost's ten seconds advance only on full passes: in SeletGo, where targeting is skipped,
    // or when targeting returns true. Frames without a lock do not count, so the boost can outlast
    // ten seconds of play.
    const bool fullPass = state == State::SeletGo || targeting(dt);
    if (fullPass && ifAddSu) {
        suTimer += dt;
        if (suTimer > 10) {
            ifAddSu = false;
            attackCd = 1;
        }
    }
}

void Xiaolong::stateStep(float dt) {
    switch (state) {
        case State::Idle:
            if (!clipIs(aniType_idle)) {
                if (anim) anim->play(aniType_idle, true);
                canMove = true;
            }
            break;
        case State::Move:
            if (clipIs(aniType_idle)) break;
            if (anim) {
                if (!anim->isPlaying()) canMove = true;
                anim->play(aniType_idle, true, 0.29f);
            }
            state = State::Moving;
            break;
        case State::Attack:
            canMove = false;
            if (anim) anim->play(aniType_attack, false, 1.1f);
            ka_gong_Timer = 0;
            // The cooldown runs from the start of the clip, not from its end, so the clip's own
            // length is part of it.
            attackTimer = attackCd;
            state = State::WT_Attack;
            break;
        case State::WT_Attack:
            ka_gong_Timer += dt;
            if (ka_gong_Timer > ka_gong_CD) {
                DoItNow(true, 1, sklv);
                // Parked below zero so that one clip fires one shot: over five more seconds would
                // have to pass before the test held again.
                ka_gong_Timer = -5;
            }
            // The shot is tested first, so it still goes out if its moment falls in the clip's
            // last frame.
            if (!anim || !anim->isPlaying()) {
                state = State::Idle;
                canMove = true;
            }
            break;
        default: break;
    }
}

// Works on the locked monster if there is one, otherwise looks for a new one. Returns true when a
// valid lock was shot at, walked to or waited on, and false when it was lost, just taken, or a
// waiting state blocked the walk.
bool Xiaolong::targeting(float dt) {
    const engine::Vec3 me = transform()->position();
    if (ifLockTarget) {
        engine::GameObject* t = lockHero.get();
        // A monster due for destruction still exists until the frame ends, so the request is
        // tested as well as the reference.
        if (!t || t->destroyRequested()) {
            // During a shot the lock is left alone so the clip can finish; it is dropped on a
            // later pass, once the state is no longer a waiting one.
            if (!waiting(state)) {
                dropLock();
                state = State::Idle;
            }
            return false;
        }
        const engine::Vec3 tp = t->transform()->position();
        const float d = CommonSet::GetDistance(me, tp);
        // This applies in mid-shot too: going idle here leaves WT_Attack, so a shot not yet fired
        // is given up.
        if (!GuaiTarget::canTarget(t) || d >= searchRange) {
            dropLock();
            state = State::Idle;
            return false;
        }
        if (d < attackRange && inAttackPos(tp)) {
            inAttackRange = true;
            if (state != State::WT_bdSkill1 && state != State::WT_Attack) {
                face(tp);
                // attackTimer must be below zero to shoot; until then the dragon idles facing its
                // target.
                state = attackTimer < 0 ? State::Attack : State::Idle;
            }
            return true;
        }
        if (waiting(state) || state == State::WT_SG) return false;
        // It walks only when a shot is ready and the target is in the scene; otherwise it holds
        // its place and keeps the lock.
        if (attackTimer < 0 && CommonSet::inScene(tp)) {
            canMove = false;
            if (state != State::Moving) state = State::Move;
            face(tp);
            // Beyond attack range it heads straight for the target. Within range only the row is
            // wrong, so it moves in y alone.
            if (d >= attackRange)
                MoveToPoint2D(speed, dt, tp);
            else
                MovetoAttackPos(speed, dt, tp);
        }
        return true;
    }

    lsInEye = GuaiTarget::within(spm.get(), me, searchRange);
    engine::GameObject* pick = GuaiTarget::spreadPick(lsInEye, me, lslock, lsnoLk);
    // With nothing picked the dragon stays unlocked and searches again on the next pass.
    if (pick) {
        face(pick->transform()->position());
        if (auto* g = pick->getComponent<GuaiBase>()) g->ifBeLock = true;
        lockHero = pick;
        ifLockTarget = true;
    }
    // A new lock is first acted on in the next pass.
    return false;
}

void Xiaolong::face(engine::Vec3 point) {
    heroDir = point - transform()->position();
    // Applies the turn at once instead of waiting for the next update.
    updateDir();
}

// The flag and the reference are cleared together, because targeting trusts the flag to choose
// between following and searching.
void Xiaolong::dropLock() {
    lockHero = nullptr;
    ifLockTarget = false;
}

bool Xiaolong::clipIs(const std::string& clip) const {
    return anim && anim->isPlaying() && anim->lastClip() == clip;
}
