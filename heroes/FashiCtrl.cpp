// The mage's numbers, states and orbs over the shared controller loop.
#include "heroes/FashiCtrl.h"

#include <cmath>

#include "battle/SpawnManager.h"
#include "combat/EffectManager.h"
#include "combat/GuaiBase.h"
#include "combat/GuaiTarget.h"
#include "combat/dan_fs.h"
#include "combat/dan_fs_sk.h"
#include "combat/dan_fs_sk2.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"
#include "engine/Rigidbody2D.h"
#include "engine/SkeletonAnimation.h"
#include "heroes/HeroHandlMSG.h"

using State = GameData::QishiState;

// The fallback, passive order, main timer, movingNeedsLock and attackSound settings repeat those
// in DragonLoop's constructor, but the two are separate copies, so a change here does not reach
// the dragons. The speeds, delays and remaining switches are set for the mage alone.
FashiCtrl::FashiCtrl() {
    ht = GameData::HeroType::Fashi;
    rules.walkBack = false;
    rules.fallbackFirstEntry = false;
    rules.passive1First = true;
    rules.faceOnPassive1 = false;
    rules.idleClearsMain = false;
    rules.attackNeedsLock = true;
    rules.countMainTimer = true;
    rules.idleSpeed = 0.4f;
    rules.goSpeed = 0.5f;
    rules.moveSpeed = 0.29f;
    rules.moveHoldSpeed = 0.3f;
    rules.movingNeedsLock = false;
    rules.lookDelay = 0.5f;
    rules.attackSound = 0;
    rules.attackPark = -15;
    rules.waitingStates();
}

void FashiCtrl::awake() {
    ht = GameData::HeroType::Fashi;
    single = SingtonData::getInstance();
    falg = 0;
    dropTarget();
    delTime = 0;
    isOnline = true;
    // Comes after single is set, because HeroInit reads the hero data through it without a null
    // check.
    HeroInit();
}

// Gives the controller's own numbers. The skill cooldowns among them are provisional: initByType,
// run later from start, overwrites mainSkillCd and the two passive cooldowns wherever the skill
// table has a value.
void FashiCtrl::HeroInit() {
    speed = 3;
    attackRange = 14;
    searchRange = 14;
    attackCd = 1;
    ka_gong_CD = 0.25f;
    atkScale = 1.5f;
    ka_bd1_CD = 0.25f;
    ka_bd2_CD = 0.25f;
    ka_mainCD = 0.3f;
    mainSkillCd = 3;
    herData = single->dataObj(GameData::HeroType::Fashi);
    heroDir = {1, 0, 0};
    heroDir2D = {1, 0};
    foucusCount = 0;
    attackTimer = ka_gong_Timer = ka_bd1_Timer = ka_bd2_Timer = ka_main_Timer = ka_main_Timer2 = 0;
    mainSkillTimer = 0;
    dead = isMainSking = false;
    ifCanLooking = true;
    // The passive timers start from the cooldowns the fields hold at this moment, before
    // initByType has read the table.
    bd_sk1_Timer = bd_sk1_CD;
    bd_sk2_Timer = bd_sk2_CD;
    ka_mainCD2 = 1.25f;
    tuciLen = 4.5f;
    adaptLen = 0.2f;
    damageRange = 1.1f;
    mainSkillRange = 4;
}

void FashiCtrl::start() {
    startCommon();
    canMove = true;
    lsTarget.clear();
    lsNoGollAngle.clear();
    lsNoGoll.clear();
    mainTarCount = 4;
    initByType(GameData::HeroType::Fashi);
    if (auto* router = getComponent<HeroHandlMSG>()) router->setHeroIns(1, 1);
    // Overrides the level-based flags that initByType has just written, so it must stay below that
    // call.
    if (single->mysaveData.ifTchNe1) canBd1 = canBd2 = true;
}

// Mirrors the sideways offset by facing. At (2, 1) and facing left, sk 1 gives (1.3, 1.3) and sk 2
// gives (1.8, 1.9); any other number returns the mage's own position.
engine::Vec3 FashiCtrl::getShotPos(int sk) const {
    const engine::Vec3 p = transform()->position();
    const float side = isToRight ? 1.f : -1.f;
    switch (sk) {
        case 1: return {p.x + 0.7f * side, p.y + 0.3f, p.z};
        case 2: return {p.x + 0.2f * side, p.y + 0.9f, p.z};
        default: return p;
    }
}

// Both bounds are exclusive, so a target at exactly 60 or -60 degrees does not count.
bool FashiCtrl::inAttackPos(engine::Vec3 target) const {
    const float a = CommonSet::getAngle(transform()->position(), target);
    return a > -60 && a < 60;
}

// Keeps the mage's own x and takes over only the point's y, so he lines up with a target by moving
// up or down and never closes in on it.
void FashiCtrl::MovetoAttackPos(float spe, float deltaTime, engine::Vec3 point) {
    MoveToPoint2D(spe, deltaTime, {transform()->position().x, point.y, 0});
}

// The sound comes before the checks and plays even if no orb leaves. The orb gets the target
// object itself, and a record stamped with the mage's position rather than the orb's.
void FashiCtrl::castAttack() {
    sound(18);
    engine::GameObject* target = lockHero.get();
    EffectManager* m = effMgr.get();
    if (!target || !m) return;
    engine::GameObject* orb = m->getEffct(17);
    if (!orb) return;
    orb->transform()->setPosition(getShotPos(1));
    if (auto* d = orb->getComponent<dan_fs>()) {
        d->targetObj = target;
        d->args = getNowArgs(1, transform()->position());
    }
}

// Starts five independent routines, 0.15 seconds apart, and returns at once. Each one draws its
// own target when it fires, so a volley can be spread over several monsters. The three points are
// not used.
void FashiCtrl::castBd_1(engine::Vec3, engine::Vec3, engine::Vec3) {
    for (float t : {0.f, 0.15f, 0.3f, 0.45f, 0.6f}) startRoutine(shot(t));
}

// Target and factory are looked up after the wait, because monsters can come and go in the
// meantime. A shot that finds no target ends without a sound and does not affect the other four.
engine::Routine FashiCtrl::shot(float tim) {
    co_await engine::wait::seconds(tim);
    engine::GameObject* target = getRandTarget();
    EffectManager* m = effMgr.get();
    if (!target || !m) co_return;
    sound(18);
    engine::GameObject* orb = m->getEffct(18);
    if (!orb) co_return;
    orb->transform()->setPosition(getShotPos(2));
    if (auto* d = orb->getComponent<dan_fs_sk>()) {
        d->targetObj = target;
        d->args = getNowArgs(2, transform()->position());
    }
}

// Draws once. If the drawn monster is gone, outside the attack angle or off the scene, the first
// list entry is returned without those tests, so the result can be outside the angle, or null if
// that entry's object is gone.
engine::GameObject* FashiCtrl::getRandTarget() {
    SpawnManager* s = spm.get();
    if (!s || s->guaiStructList.empty()) return nullptr;
    const int n = static_cast<int>(s->guaiStructList.size());
    engine::GameObject* drawn = s->guaiStructList[static_cast<std::size_t>(CommonSet::getRandInt(0, n))].obj.get();
    if (drawn) {
        const engine::Vec3 p = drawn->transform()->position();
        if (inAttackPos(p) && CommonSet::allInScene(p)) return drawn;
    }
    return s->guaiStructList.front().obj.get();
}

// Unlike the other two orbs, this one gets the target's position at the moment of casting and not
// the object, so it is aimed at a spot. Without a lock nothing is cast.
void FashiCtrl::castBd_2(engine::Vec3, engine::Vec3, engine::Vec3) {
    engine::GameObject* target = lockHero.get();
    EffectManager* m = effMgr.get();
    if (!target || !m) return;
    engine::GameObject* orb = m->getEffct(36);
    if (!orb) return;
    orb->transform()->setPosition(getShotPos(2));
    if (auto* d = orb->getComponent<dan_fs_sk2>()) {
        d->Endpos = target->transform()->position();
        d->args = getNowArgs(3, transform()->position());
    }
}

// Launches no orb: the effect is left to the subscriber of skill event 4, which receives the skill
// level skLv3 in the record.
void FashiCtrl::castMain() {
    sound(32);
    DoItNow(true, 4, skLv3);
}

void FashiCtrl::aniPlay(bool /*toright*/, float /*ang*/) { playClip(aniType_attack, false, atkScale); }

engine::GameObject* FashiCtrl::getLock() {
    SpawnManager* s = spm.get();
    if (!s) return nullptr;
    const engine::Vec3 me = transform()->position();
    engine::GameObject* best = GuaiTarget::nearest(s, me, searchRange);
    if (!best) return nullptr;
    face(best->transform()->position());
    ifLockTarget = true;
    return best;
}

void FashiCtrl::setTargetList() {
    lsTarget.clear();
    const engine::Vec3 me = transform()->position();
    if (SpawnManager* s = spm.get())
        for (const auto& g : s->guaiStructList) {
            if (static_cast<int>(lsTarget.size()) >= mainTarCount) break;
            engine::GameObject* go = g.obj.get();
            if (!go) continue;
            const engine::Vec3 p = go->transform()->position();
            const bool ahead = isToRight ? p.x > me.x : p.x < me.x;
            if (!ahead || !inAttackPos(p)) continue;
            if (isToRight && !CommonSet::allInScene(p)) continue;
            lsTarget.push_back(p);
        }
    ifMainHasTarget = !lsTarget.empty();
    for (std::size_t i = 0; ifMainHasTarget && static_cast<int>(lsTarget.size()) < mainTarCount; ++i)
        lsTarget.push_back(lsTarget[i]);
}

void FashiCtrl::setNoGollList() {
    const float right[] = {20, 10, 350, 340}, left[] = {160, 170, 190, 200};
    const float rightA[] = {20, 10, -10, -20}, leftA[] = {-20, -10, 10, 20};
    for (int i = 0; i < 4; ++i) {
        lsNoGoll.push_back(CommonSet::AngleToDir(isToRight ? right[i] : left[i]));
        lsNoGollAngle.push_back(isToRight ? rightA[i] : leftA[i]);
    }
}

engine::Routine FashiCtrl::creatQiu(float t) { co_await engine::wait::seconds(t); }

// Only marks the cast as begun; mainSkillStep does the work from Skill_2 onwards.
void FashiCtrl::startMainSkill() {
    isMainSking = true;
    _state = State::Skill_2;
}

// Skill_2 lasts for one step, which starts the clip and sound, and WT_Skill_2 then repeats until
// the clip ends.
void FashiCtrl::mainSkillStep() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    if (_state == State::Skill_2) {
        canMove = false;
        // The cooldown is set when the cast begins, not when it ends.
        mainSkillTimer = mainSkillCd;
        playClip(aniType_skill, false, 1.1f);
        ka_main_Timer = 0;
        sound(31);
        _state = State::WT_Skill_2;
    } else if (_state == State::WT_Skill_2) {
        ka_main_Timer2 += dt;
        // Tested before the clip's end, so a step in which both fall together still casts before
        // the skill is closed.
        if (mainMoment(dt)) castMain();
        if (clipEnded()) endMainSkill(false);
    }
}

// Returns true for the two passives, their waiting states and Waiting, and false for any other
// state. Each passive has a start state that blocks movement and hands its waiting state to
// beginPassive, and a waiting state that fires at the passive's moment and frees movement once the
// clip is over.
bool FashiCtrl::kindState() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    switch (_state) {
        case State::BD_skill1:
            canMove = false;
            tuci_start = transform()->position();
            canTuci = false;
            beginPassive(1, aniType_skill, 0.9f, State::WT_bdSkill1);
            return true;
        case State::WT_bdSkill1:
            if (passiveMoment(1, dt)) {
                // Event ids run one ahead of the passive numbers: 1 is the attack, 2 and 3 are the
                // passives and 4 is the main skill. The orbs carry the same ids in their records.
                DoItNow(true, 2);
                castBd_1();
            }
            if (clipEnded()) {
                canTuci = false;
                goIdle();
                canMove = true;
            }
            return true;
        case State::BD_skill2:
            canMove = false;
            beginPassive(2, aniType_skill, 1.1f, State::WT_bdSkill2);
            return true;
        case State::WT_bdSkill2:
            if (passiveMoment(2, dt)) {
                DoItNow(true, 3);
                castBd_2();
            }
            if (clipEnded()) {
                canMove = true;
                // Passive 2 ends in Waiting, whereas passive 1 goes through goIdle.
                _state = State::Waiting;
            }
            return true;
        case State::Waiting: return true;
        default: return false;
    }
}

// The event and the orb each get a record of their own, both with id 1. The event goes out even
// when castAttack finds no target.
void FashiCtrl::attackHit() {
    DoItNow(true, 1);
    castAttack();
}

void FashiCtrl::onAttackPos(engine::GameObject* target) { lockPos = target->transform()->position(); }
