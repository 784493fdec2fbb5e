// The earth dragon's numbers and states over the shared controller loop.
#include "heroes/DilongCtrl.h"

#include <algorithm>

#include "battle/SpawnManager.h"
#include "combat/EffectManager.h"
#include "combat/EneBeDam.h"
#include "core/CommonSet.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "heroes/xuanwo_fang.h"

using State = GameData::QishiState;

DilongCtrl::DilongCtrl() : DragonLoop(GameData::HeroType::Dilong) {
    rules.walkBack = true;
    rules.idleSpeed = 0.7f;
    rules.goSpeed = 0.7f;
    rules.moveSpeed = 0.7f;
    rules.moveHoldSpeed = 0.7f;
    rules.lookDelay = 0.4f;
    rules.attackPark = -10;
}

// The list of monsters already hit starts empty, and HeroInit then sets the numbers and resets the
// shared state.
void DilongCtrl::awake() {
    awakeDragon();
    guaiIDList.clear();
    HeroInit();
}

void DilongCtrl::HeroInit() {
    speed = 4;
    attackRange = 1.1f;
    searchRange = 4;
    attackCd = 0.8f;
    ka_gong_CD = 0.42f;
    atkScale = 1.2f;
    ka_bd1_CD = 0.65f;
    ka_bd2_CD = 0.1f;
    ka_mainCD = 0.55f;
    tuciLen = 4.5f;
    damageRange = 4.5f;
    mainSkillCd = 10;
    resetDragon();
    // Set after resetDragon so that this value is the one that stands.
    ifAdaptPos = false;
}

// Does nothing unless the 20 percent roll succeeds. The mark is gained even at full life; the heal
// is 5 percent of _life_begin, capped there. With _life_begin 200, life 100 becomes 110 and life
// 195 becomes 200.
void DilongCtrl::addHp205() {
    if (!CommonSet::byPersent(20)) return;
    gainMark(8);
    if (_life_now < _life_begin) {
        _life_now = std::min(_life_begin, _life_now + 0.05 * _life_begin);
        handle_damage(0);
    }
}

void DilongCtrl::startMainSkill() {
    isMainSking = true;
    _state = State::Skill_2;
}

// Skill_2 lasts one step: it starts the clip, zeroes the timer and passes to WT_Skill_2, which
// waits for the hit moment and the clip's end.
void DilongCtrl::mainSkillStep() {
    switch (_state) {
        case State::Skill_2:
            canMove = false;
            playClip(aniType_skill, false, 0.8f);
            ka_main_Timer = 0;
            _state = State::WT_Skill_2;
            break;
        case State::WT_Skill_2:
            // Tested before the clip's end, so the vortex is still placed when both fall in the
            // same frame.
            if (hitMoment(ka_main_Timer, ka_mainCD, -10)) placeVortex();
            if (clipEnded()) endMainSkill(false);
            break;
        default: break;
    }
}

void DilongCtrl::placeVortex() {
    if (!effMgr) findServices();
    EffectManager* m = effMgr.get();
    engine::GameObject* v = m ? m->getEffct(3) : nullptr;
    if (!v) return;
    const engine::Vec3 p = position();
    // The vortex lands 3 units ahead: from x = 2 it goes to 5 facing right, or to -1 otherwise. A
    // heroDir.x of 0 counts as left.
    v->transform()->setPosition({p.x + (heroDir.x > 0 ? 3.f : -3.f), p.y, p.z});
    if (auto* f = v->getComponent<xuanwo_fang>()) f->args = getNowArgs(4);
}

// Returns true for the states handled here and false for the rest, WT_Attack among them, which are
// left to the caller.
bool DilongCtrl::kindState() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    switch (_state) {
        case State::Attack:
            canMove = false;
            playClip(CommonSet::byPersent(50) ? aniType_attack : aniType_attack2, false, atkScale);
            ka_gong_Timer = 0;
            // The cooldown is set as the swing starts, not when it ends.
            attackTimer = attackCd;
            _state = State::WT_Attack;
            return true;
        case State::BD_skill1:
            canMove = false;
            playClip(aniType_bd_sk1, false, 1.1f);
            ka_bd1_Timer = 0;
            bd_sk1_Timer = bd_sk1_CD;
            _state = State::WT_bdSkill1;
            return true;
        case State::WT_bdSkill1:
            if (hitMoment(ka_bd1_Timer, ka_bd1_CD, -10)) {
                DoItNow(true, 2, skLv1);
                // Levels 4, 5, 6 and anything above 7 get the chance to heal; level 7 does not.
                if (skLv1 > 3 && skLv1 != 7) addHp205();
            }
            if (clipEnded()) {
                goIdle();
                canMove = true;
            }
            return true;
        case State::BD_skill2:
            canMove = false;
            dropTarget();
            // The start point from which chargeStep measures the length of the charge.
            tuci_start = position();
            playClip(aniType_bd_sk2, false, 2.9f);
            ka_bd2_Timer = 0;
            canTuci = false;
            bd_sk2_Timer = bd_sk2_CD;
            _state = State::WT_bdSkill2;
            // Emptied for each charge, or monsters hit by the previous one would be immune to this
            // one.
            guaiIDList.clear();
            DoItNow(true, 31, position());
            engine::log::info("冲刺1111111111111");
            return true;
        case State::WT_bdSkill2: chargeStep(dt); return true;
        default: return false;
    }
}

void DilongCtrl::chargeStep(float dt) {
    if (hitMoment(ka_bd2_Timer, ka_bd2_CD, -100)) {
        canTuci = true;
        sound(1);
    }
    if (canTuci) {
        const engine::Vec3 p = position();
        // The goal is recomputed 2 units ahead in every step, so it moves along with the dragon
        // and the distance check below decides when to stop. Speed 4 gives a charge speed of 24.
        MoveToPoint2D(speed * 6, dt, {p.x + (heroDir.x > 0 ? 2.f : -2.f), p.y, p.z});
        if (CommonSet::GetDistance(position(), tuci_start) > tuciLen) {
            canTuci = false;
            canMove = true;
            goIdle();
        }
        // Contact: each monster once per charge, also in the frame the charge ends.
        const engine::Vec3 me = position();
        for (engine::GameObject* go : liveGuai()) {
            if (CommonSet::GetDistance(me, go->transform()->position()) >= 1) continue;
            const int id = go->instanceId();
            if (std::find(guaiIDList.begin(), guaiIDList.end(), id) != guaiIDList.end()) continue;
            if (auto* d = go->getComponent<EneBeDam>()) d->eneBeDam(gameObject(), getNowArgs(3));
            // Recorded even without an EneBeDam component, so such a monster is also skipped for
            // the rest of the charge.
            guaiIDList.push_back(id);
        }
    }
    // The clip's end stops the charge even if tuciLen was never reached, so the dragon cannot stay
    // locked in this state.
    if (clipEnded()) {
        canTuci = false;
        canMove = true;
        goIdle();
    }
}

void DilongCtrl::attackHit() {
    sound(2);
    DoItNow(true, 1);
}

// Only the side of the field matters: x = 2 walks to 9.5, while x = 0 or less walks to -5.5.
engine::Vec3 DilongCtrl::walkBackPoint(engine::Vec3 from) const { return {from.x > 0 ? 9.5f : -5.5f, from.y, from.z}; }

// A target outside the battle field is let go in every state.
bool DilongCtrl::keepsLock(engine::GameObject* target, float distance) const {
    // The shared rule runs first, so the target's position is looked up only when that rule
    // already keeps the lock.
    return HeroLoop::keepsLock(target, distance) && CommonSet::inScene(target->transform()->position());
}
