// The allied soldiers' loop, attacks and death.
#include "heroes/cry_bing.h"

#include <cmath>

#include "battle/SpawnManager.h"
#include "combat/EffectManager.h"
#include "combat/GuaiBase.h"
#include "combat/GuaiTarget.h"
#include "combat/dan_fs.h"
#include "combat/dan_gong.h"
#include "core/CardDatObj.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Rigidbody2D.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Tagged.h"
#include "heroes/Zibao.h"

using State = GameData::QishiState;
using HT = GameData::HeroType;

namespace {

// How a soldier's attack lands: a blow, an arrow or a homing bolt.
enum class Hit { blow, arrow, bolt };

// One row of numbers per soldier kind. hitDelay is the time from the start of the attack clip to
// the hit, and focusLimit is copied to foucusCount_set. Fields left out at the end of a row keep
// the defaults given here.
struct Kind {
    HT ht;
    float speed, attackRange, searchRange, attackCd, hitDelay;
    int focusLimit;
    Hit hit = Hit::blow;
    int hitSound = 0;     // of a blow, in the second bank
    int deathSound = 0;   // in the second bank (0: none)
    bool blasts = false;  // blows up at death instead of playing its death clip
    bool castsFromAnywhere = false;  // attacks from wherever it stands
};

// attackCd < 0: drawn per soldier, 0.7 to 1.5 s in steps of 0.1.
constexpr Kind kKinds[] = {
    {HT::Bing_jian, 1.5f, 1.5f, 10, 1, 0.45f, 1, Hit::blow, 5},
    {HT::Bing_juren, 1.3f, 1.5f, 8, 1, 0.45f, 1, Hit::blow, 11, 27},
    {HT::Bing_gong, 1.3f, 14.5f, 14.5f, -1, 0.45f, 1, Hit::arrow},
    {HT::Bing_qiang, 1.6f, 1.5f, 10, 1, 0.45f, 0, Hit::blow, 5},
    {HT::Bing_yeman, 1.6f, 1.5f, 8, 1, 0.45f, 1, Hit::blow, 11, 0, true},
    {HT::Bing_mofa, 1.3f, 14.5f, 14.5f, -1, 0.1f, 1, Hit::bolt, 0, 0, false, true},
};

// Null for a kind without a row. The callers cope with that: the numbers from the constructor
// stay, an attack does nothing, and death plays the ordinary clip.
const Kind* kindOf(HT ht) {
    for (const Kind& k : kKinds)
        if (k.ht == ht) return &k;
    return nullptr;
}

}  // namespace

cry_bing::cry_bing() {
    npt = GameData::NpcTp::bing;
    mainSkillCd = 4;
    bd_sk1_CD = 7;
    bd_sk2_CD = 10;
    attackCd = 1;
    ka_gong_CD = 0.45f;
    heroDir = {1, 0, 0};
    isOnline = true;
    bd_sk2_Timer = 10;
    ka_bd2_CD = 0.16f;
    ka_bd1_CD = 1.25f;
    bd_sk1_Timer = 7;
    ka_mainCD = 0.3f;
    attackRange = 1.5f;
    searchRange = 10;
}

void cry_bing::awake() {
    dropTarget();
    delTime = 0;
    isOnline = true;
}

// Must run before start(), which passes the ht stored here on to initByType. Without a card the
// life is left as it was.
void cry_bing::HeroInitByType(HT type) {
    ht = type;
    if (const Kind* k = kindOf(type)) {
        speed = k->speed;
        attackRange = k->attackRange;
        searchRange = k->searchRange;
        // A draw of 12 gives 1.2 s. Each archer or mage keeps its own interval, so a group does
        // not shoot in step.
        attackCd = k->attackCd > 0 ? k->attackCd : static_cast<float>(CommonSet::getRandInt(7, 16)) * 0.1f;
        ka_gong_CD = k->hitDelay;
        foucusCount_set = k->focusLimit;
    }
    if (CardDatObj* card = SingtonData::getInstance()->card_Obj(CommonSet::getIdByKapai(type))) {
        _life_begin = card->hp;
        _life_now = card->hp;
    }
    foucusCount = 0;
    timeIdle = timeAtk = timeMove = timeDie = 0.9f;
    damageRange = 1.1f;
    if (engine::GameObject* bar = xuetiao.get()) xueCaoPer = bar->transform()->localScale();
    herScale = transform()->localScale();
}

void cry_bing::start() {
    single = SingtonData::getInstance();
    herScale = transform()->localScale();
    herPos = transform()->position();
    spawnManager = engine::tagged<SpawnManager>(engine(), GameData::tagSpwan);
    findServices();
    body = getComponent<engine::Rigidbody2D>();
    canMove = true;
    gongCD = engine().random().range(0.07f, 0.54f);
    anim = getComponentInChildren<engine::SkeletonAnimation>(true);
    qishiArmature = anim.get();
    playClip(aniType_idle, true, 1);
    Selected = false;
    initByType(ht);
    // WT_SG has no case in stateStep, and targeting does not walk in it, though a monster already
    // within reach can still be attacked.
    _state = State::WT_SG;
    npt = GameData::NpcTp::bing;
    startRoutine(startLook());
}

// Timers and facing come first, then the state, then targeting; an Attack state set by targeting
// therefore starts its clip in the next frame. Off the field nothing runs but the death steps.
void cry_bing::update() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    if (!isOnline) {
        if (dead) deathSteps();
        return;
    }
    attackTimer -= dt;
    bd_sk2_Timer -= dt;
    bd_sk1_Timer -= dt;
    mainSkillTimer -= dt;
    updateDir();
    stateStep(dt);
    if (dead || _state == State::SeletGo) return;
    targeting();
}

void cry_bing::stateStep(float dt) {
    switch (_state) {
        case State::Idle:
            if (!clipIs(aniType_idle)) playClip(aniType_idle, true, timeIdle);
            canMove = true;
            break;
        case State::Move:
            // While the walking clip already plays the state stays Move; it becomes Moving only in
            // the frame that starts the clip.
            if (clipIs(aniType_move)) break;
            playClip(aniType_move, true, timeMove);
            _state = State::Moving;
            break;
        case State::Attack:
            canMove = false;
            playClip(aniType_attack, false, 1.5f);
            ka_gong_Timer = 0;
            // The cooldown counts from the start of the clip, not from the hit: with attackCd 1
            // and a hit at 0.45 s, the soldier is ready about 0.55 s after the hit, provided the
            // clip has ended too.
            attackTimer = attackCd;
            _state = State::WT_Attack;
            break;
        case State::WT_Attack:
            ka_gong_Timer += dt;
            if (ka_gong_Timer > ka_gong_CD) {
                handleAttack(ht);
                // Makes the hit happen once per clip: from -15 the timer needs more than 15 s to
                // pass the delay again, and the next attack resets it to 0.
                ka_gong_Timer = -15;
            }
            if (clipEnded()) {
                _state = State::Idle;
                canMove = true;
            }
            break;
        default: break;
    }
}

// With a lock it checks, attacks or walks; without one it searches. A new lock is only stored in
// the frame that finds it, and acting on it begins in the next.
void cry_bing::targeting() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    const engine::Vec3 me = position();
    if (ifLockTarget) {
        engine::GameObject* target = lockHero.get();
        if (!target) {
            // When the monster vanishes in mid-attack the lock is kept until the clip is over, so
            // the swing is not broken off.
            if (_state != State::WT_Attack) {
                dropTarget();
                _state = State::Idle;
                --foucusCount;
            }
            return;
        }
        const engine::Vec3 tp = target->transform()->position();
        targetDistance = CommonSet::GetDistance(me, tp);
        if (!GuaiTarget::canTarget(target) || targetDistance >= searchRange) {
            dropTarget();
            _state = State::Idle;
            return;
        }
        const bool ready = attackTimer < 0;
        // Range alone is not enough, the position must fit as well. Once both do, the soldier
        // stands still while its cooldown runs.
        if (targetDistance < attackRange && inAttackPos(tp)) {
            inAttackRange = true;
            if (_state != State::WT_Attack && ready) {
                _state = State::Attack;
                face(tp);
            }
            return;
        }
        // It walks only when the cooldown is over, so after a blow it does not follow a retreating
        // monster at once.
        if (_state == State::WT_SG || _state == State::WT_Attack || !ready) return;
        // The flag is true when the monster is too far away and false when only the position does
        // not fit.
        approach(tp, targetDistance >= attackRange, dt);
        return;
    }

    lsInEye.clear();
    lsnoLk.clear();
    lslock.clear();
    SpawnManager* s = spawnManager.get();
    if (!s || s->guaiStructList.empty()) return;
    std::vector<engine::GameObject*> claimed, free;
    // Candidates are the monsters within searchRange; spreadPick sorts them into claimed and free
    // and names one. The three member lists are only refilled from the result.
    const std::vector<engine::GameObject*> eye = GuaiTarget::within(s, me, searchRange);
    engine::GameObject* pick = GuaiTarget::spreadPick(eye, me, claimed, free);
    for (engine::GameObject* go : eye) lsInEye.emplace_back(go);
    for (engine::GameObject* go : claimed) lslock.emplace_back(go);
    for (engine::GameObject* go : free) lsnoLk.emplace_back(go);
    if (!pick) return;
    face(pick->transform()->position());
    pick->getComponent<GuaiBase>()->ifBeLock = true;
    lockHero = pick;
    ifLockTarget = true;
}

// Runs at the hit moment, not at the start of the clip, so the target is checked again: it may
// have died during the delay.
void cry_bing::handleAttack(HT type) {
    engine::GameObject* target = lockHero.get();
    const GuaiBase* g = target ? target->getComponent<GuaiBase>() : nullptr;
    if (!g || g->dead) {
        dropTarget();
        _state = State::Idle;
        return;
    }
    SpawnManager* s = spawnManager.get();
    // A monster no longer in the spawn list takes no damage and draws no arrow or bolt, but a blow
    // still makes its sound.
    const bool listed = s && s->ifInGuaiLs(target->instanceId());
    const engine::Vec3 p = position();
    const float side = isToRight ? 1.f : -1.f;
    const Kind* k = kindOf(type);
    if (!k) return;
    switch (k->hit) {
        case Hit::blow:
            sound2(k->hitSound);
            if (listed) damOneEnem(target, getNowArgs(1));
            break;
        case Hit::arrow:
            if (!listed) break;
            sound(35);
            if (EffectManager* m = effMgr.get())
                if (engine::GameObject* arrow = m->getEffct(21)) {
                    arrow->transform()->setPosition({p.x + side, p.y + 0.3f, p.z});
                    // The arrow gets only a direction, while the bolt below is given the monster
                    // itself. At x 3 facing left, the arrow starts at x 2 and the bolt at 2.5.
                    if (auto* d = arrow->getComponent<dan_gong>()) d->initSet(8, side, 0, getNowArgs(1));
                }
            break;
        case Hit::bolt:
            if (!listed) break;
            if (EffectManager* m = effMgr.get())
                if (engine::GameObject* bolt = m->getEffct(22)) {
                    bolt->transform()->setPosition({p.x + 0.5f * side, p.y + 0.6f, p.z});
                    if (auto* d = bolt->getComponent<dan_fs>()) {
                        d->targetObj = target;
                        d->args = getNowArgs(1);
                    }
                }
            break;
    }
}

// Step 1 runs once and leads to 2, which waits for the clip, or straight to 5 for a blast. No
// branch matches 5, so nothing repeats after the object is marked for destruction.
void cry_bing::deathSteps() {
    if (deadStep == 1) {
        canMove = false;
        // Leaves the hero list at once, while the death clip is still to play.
        if (SpawnManager* s = spawnManager.get()) s->reMoveHeroLs(gameObject()->instanceId());
        const Kind* k = kindOf(ht);
        if (k && k->deathSound != 0) sound2(k->deathSound);
        if (k && k->blasts) {
            if (EffectManager* m = effMgr.get())
                if (engine::GameObject* blast = m->getEffct(28)) {
                    blast->transform()->setPosition(position());
                    // The record is made while the soldier still exists; the blast keeps it and
                    // uses its skill_pos as the centre when its own clip ends.
                    if (auto* z = blast->getComponent<Zibao>()) z->args = getNowArgs(4);
                }
            deadStep = 5;
            engine().destroy(gameObject());
            return;
        }
        playClip(aniType_death, false, timeDie);
        deadStep = 2;
    } else if (deadStep == 2 && clipEnded()) {
        deadStep = 5;
        engine().destroy(gameObject());
    }
}

void cry_bing::updateDir() {
    const engine::Vec3 p = transform()->position();
    // Depth follows the row: y = 2 gives z = 0.24, so a higher row lies at a greater z.
    herPos = {p.x, p.y, p.y * 0.12f};
    transform()->setPosition(herPos);
    heroDir2D = {heroDir.x, heroDir.y};
    // With no sideways direction the last facing stays; a zero sign would flatten the sprite.
    if (heroDir.x == 0) return;
    const float sign = heroDir.x > 0 ? 1.f : -1.f;
    isToRight = heroDir.x > 0;
    // The absolute value keeps repeated calls from flipping the sprite back: -1.2 facing left
    // stays -1.2. The life bar gets the same sign from its own stored size.
    herScale.x = sign * std::fabs(herScale.x);
    transform()->setLocalScale(herScale);
    if (xuetiao && hong) {
        xueCaoPer.x = sign * std::fabs(xueCaoPer.x);
        xuetiao->transform()->setLocalScale(xueCaoPer);
    }
}

// Lifts only the position test; targeting still checks the distance against attackRange.
bool cry_bing::inAttackPos(engine::Vec3 point) const {
    const Kind* k = kindOf(ht);
    return (k && k->castsFromAnywhere) || UnitLoop::inAttackPos(point);
}
