// The sky dragon's numbers and states over the shared controller loop.
#include "heroes/TianlongCtrl.h"

#include "combat/EffectManager.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"

using State = GameData::QishiState;

TianlongCtrl::TianlongCtrl() : DragonLoop(GameData::HeroType::Tianlong) {
    aniType_idle = aniType_idleMove;
    aniType_move = aniType_idleMove;
    rules.walkBack = false;
    rules.idleSpeed = 1;
    rules.goSpeed = 1;
    rules.moveSpeed = 1;
    rules.moveHoldSpeed = 1;
    rules.lookDelay = 0.5f;
    rules.attackPark = -5;
}

// HeroInit comes after awakeDragon and ends in resetDragon, so the reset runs with the sky
// dragon's numbers already set.
void TianlongCtrl::awake() {
    awakeDragon();
    deltAttackpos = 0.3f;
    HeroInit();
}

void TianlongCtrl::HeroInit() {
    speed = 3.5f;
    // Equal to searchRange, so a monster within search distance is also within attack distance.
    attackRange = 10;
    searchRange = 10;
    attackCd = 0.8f;
    ka_gong_CD = 0.25f;
    atkScale = 1;
    ka_bd1_CD = 0.65f;
    ka_bd2_CD = 0.76f;
    ka_mainCD = 1.5f;
    mainSkillCd = 10;
    resetDragon();
}

void TianlongCtrl::startMainSkill() {
    isMainSking = true;
    _state = State::Skill_1;
}

void TianlongCtrl::mainSkillStep() {
    switch (_state) {
        case State::Skill_1:
            canMove = false;
            playClip(aniType_skill, false, 1);
            ka_main_Timer = 0;
            guaiIDList.clear();
            _state = State::WT_Skill_1;
            break;
        case State::WT_Skill_1:
            // Tested before the clip's end, so a blow due in the last frame still goes out.
            if (mainMoment(static_cast<float>(engine().time().deltaTime()))) {
                DoItNow(true, 4, skLv3);
                sound(36);
            }
            if (clipEnded()) endMainSkill(false);
            break;
        default: endMainSkill(false); break;
    }
}

// Each passive has a start state that plays its clip and a waiting state that fires at the set
// moment. canMove stays false from the start until the clip ends.
bool TianlongCtrl::kindState() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    switch (_state) {
        case State::BD_skill1:
            setClipSpeed(1);
            canMove = false;
            dropTarget();
            tuci_start = transform()->position();
            beginPassive(1, aniType_bd_sk1, 1, State::WT_bdSkill1);
            return true;
        case State::WT_bdSkill1:
            if (passiveMoment(1, dt)) {
                // The skill id is one above the passive's number, because id 1 is the plain
                // attack: the roar sends 2, the summon 3 and the main skill 4.
                DoItNow(true, 2, skLv1);
                mouthRing();
                sound(19);
            }
            if (clipEnded()) {
                goIdle();
                canMove = true;
            }
            return true;
        case State::BD_skill2:
            setClipSpeed(1);
            canMove = false;
            beginPassive(2, aniType_bd_sk2, 1, State::WT_bdSkill2);
            return true;
        case State::WT_bdSkill2:
            if (passiveMoment(2, dt)) {
                DoItNow(true, 3, skLv2);
                mouthRing();
            }
            if (clipEnded()) {
                canMove = true;
                // Unlike the roar, which goes back to idle, the summon ends in Waiting.
                _state = State::Waiting;
            }
            return true;
        // Claimed as handled but with nothing done, so this method does not leave Waiting by
        // itself.
        case State::Waiting: return true;
        default: return false;
    }
}

void TianlongCtrl::attackHit() {
    sound(43);
    DoItNow(true, 1);
}

void TianlongCtrl::mouthRing() {
    // Looks the services up again when the effect manager is not there yet; if it is still absent,
    // no ring is shown.
    if (!effMgr) findServices();
    EffectManager* m = effMgr.get();
    if (!m) return;
    // Without a mouth anchor the ring starts at the dragon's own position.
    const engine::Vec3 p = shot_zui ? shot_zui->transform()->position() : transform()->position();
    m->showEffect(p.x, p.y, p.z, 2);
}
