// The monster's frame step, its state machine, attack records and the death steps.
#include <string>

#include "battle/SpawnManager.h"
#include "combat/AttackFamily.h"
#include "combat/GuaiBase.h"
#include "combat/GuaiTraits.h"
#include "combat/MonsterTemplates.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"

namespace {
using S = GameData::GuaiState;
}  // namespace

bool GuaiBase::clipEnded() const {
    const engine::SkeletonAnimation* a = anim.get();
    // A missing skeleton counts as ended, so states that wait for a clip move on instead of
    // waiting forever.
    return !a || !a->isPlaying();
}

void GuaiBase::playClip(const std::string& clip, bool loop, float speedNow) {
    if (engine::SkeletonAnimation* a = anim.get()) a->play(clip, loop, speedNow);
}

// The order matters: death replaces everything else, the state machine runs before buffs and
// flight, and the family step comes last. A state set by the family step is therefore acted on by
// updateState in the next frame.
void GuaiBase::frameStep() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    upDir();
    if (dead) {
        deathStep();
        return;
    }
    const GuaiTraits& k = guaiTraits(_gt);
    if (k.skillClock) skillTimer -= dt;
    if (k.skillClock2) skillTimer2 -= dt;
    updateState();
    if (dead) return;  // a fuse that has just gone off
    updateBuffs();
    // Buffs can kill as well, so dead is tested again before any movement.
    if (dead || flightStep(dt)) return;
    // Controlled or flying monsters still run their clips and buffs above, but they take no
    // decisions of their own.
    if (isbeCtrl || isbeFei) return;
    // A kind with its own step hook replaces the family step completely; the two do not both run.
    if (k.hooks.step) {
        (this->*k.hooks.step)(dt);
        return;
    }
    switch (_gongType) {
        case attackFamily::kWalker: laneWalker(dt); break;
        case attackFamily::kCaster: casterLogic(dt); break;
        case attackFamily::kFireball: fireballLogic(dt); break;
        case attackFamily::kBomber: bombLogic(dt); break;
        case attackFamily::kNest: nestLogic(dt); break;
        default: break;  // the families below have no shared step
    }
}

// Most actions come as a pair. The first state starts the clip, clears its timer and passes on
// within one frame; the WT_ state then waits for the moment of effect and for the end of the clip.
void GuaiBase::updateState() {
    engine::SkeletonAnimation* a = anim.get();
    const float dt = static_cast<float>(engine().time().deltaTime());
    switch (_state) {
        case S::Idle:
            if (a) {
                a->setSpeed(time_idle);
                // The clip is started only if it is not already running, otherwise it would jump
                // back to its first frame on every update.
                if (!a->isPlaying() || a->lastClip() != aniType_idle) a->play(aniType_idle, true, time_idle);
            }
            if (const auto idle = guaiTraits(_gt).hooks.idle) (this->*idle)(dt);
            break;
        case S::Move: startWalk(a); break;
        case S::Attack:
            playClip(aniType_attack, false, time_attack);
            kaAtkTimer = 0;
            _state = S::WT_Attack;
            break;
        case S::Before:
            playClip(aniType_not, false, 1.7f);
            kaSkTimer = 0;
            _state = S::WT_before;
            break;
        case S::Before2:
            playClip(aniType_yes, false, 1.7f);
            kaSkTimer = 0;
            _state = S::WT_before2;
            break;
        case S::Skill_1:
            playClip(aniType_skill, false, time_attack);
            kaSkTimer = 0;
            // The cooldown starts with the cast and not at the end of the clip, so the clip's
            // length is part of it.
            skillTimer = skillCd;
            _state = S::WT_Skill_1;
            break;
        case S::Skill_2:
            playClip(aniType_skill2, false, 1.1f);
            kaSkTimer2 = 0;
            skillTimer2 = skillCd2;
            _state = S::WT_Skill_2;
            break;
        case S::HuoZhui: chaseToFuse(a, dt); break;
        case S::HuoBoming: fireFuseStep(dt); break;
        case S::ShiBoming: stoneFuseStep(a, dt); break;
        case S::Waiting:
            // A wait of 0 means that this state does not end by itself. Here atkTimer counts up,
            // while attackTiming counts it down.
            if (const float wait = guaiTraits(_gt).aimWait; wait > 0) {
                atkTimer += dt;
                if (atkTimer > wait) _state = S::Skill_1;
            }
            break;
        case S::WT_before: windUpStep(dt); break;
        case S::WT_before2:
            kaSkTimer += dt;
            if (kaSkTimer > 0.1f) {
                // The low value keeps the jump to one per clip, as the timer would need more than
                // 5 further seconds to pass 0.1 again. The -100 in the skill states and the -5 in
                // attackStep serve the same purpose.
                kaSkTimer = -5;
                rowJump();
            }
            if (clipEnded()) _state = S::Skill_1;
            break;
        case S::WT_Skill_1:
            kaSkTimer += dt;
            // The effect comes kaSkCD seconds into the clip. It is tested before the end of the
            // clip, so both may happen in one frame, but a clip that ends earlier gives no effect.
            if (kaSkTimer > kaSkCD) {
                kaSkTimer = -100;
                skillEffect();
            }
            if (clipEnded()) _state = S::Idle;
            break;
        case S::WT_Skill_2:
            kaSkTimer2 += dt;
            if (kaSkTimer2 > kaSkCD2) {
                kaSkTimer2 = -100;
                if (const auto cast2 = guaiTraits(_gt).hooks.cast2) (this->*cast2)();
            }
            if (clipEnded()) _state = S::Idle;
            break;
        case S::WT_Attack: attackStep(dt); break;
        // Moving has no case of its own and also arrives here, together with the teleport states.
        default: teleportState(dt); break;
    }
}

void GuaiBase::startWalk(engine::SkeletonAnimation* a) {
    if (!a) {
        _state = S::Moving;
        return;
    }
    a->setSpeed(time_idle);
    if (!a->isPlaying()) {
        a->play(aniType_move, true, time_idle);
    } else if (a->lastClip() != aniType_move) {
        a->play(aniType_move, true, time_idle);
        _state = S::Moving;
    }
}

void GuaiBase::chaseToFuse(engine::SkeletonAnimation* a, float dt) {
    engine::GameObject* t = lockHero.get();
    // The state is kept when the target is gone, but the lock flag is cleared so that it does not
    // claim a target that no longer exists.
    if (!t) {
        ifLockTarget = false;
        return;
    }
    const engine::Vec3 tp = t->transform()->position();
    if (CommonSet::GetDistance(pos(), tp) > 1.2f) {
        MovePoints(speed, dt, tp);
        return;
    }
    // From here skillTimer is the fuse clock and counts up in fireFuseStep, so it has to start
    // from 0.
    skillTimer = 0;
    if (a && a->lastClip() != aniType_attack) a->play(aniType_attack, true, 0.7f);
    attachMark(eff2(1), gd_xia.get(), {0, 0, 2});
    _state = S::HuoBoming;
}

void GuaiBase::fireFuseStep(float dt) {
    skillTimer += dt;
    if (skillTimer > 2) {
        // Damage equal to the full starting life makes the monster destroy itself. frameStep tests
        // dead right after updateState for this reason.
        handle_damage(_life_begin, true, pos());
        placeEff2(3, pos());
        sound1(8);
        const auto rec = getNowArgs(1);
        if (engine::GameObject* c = crystal(); c && CommonSet::GetDistance(pos(), c->transform()->position()) < 2)
            castAttack(gameObject(), rec);
        // Every unit within 2 gets a new record from getNowArgs, so a change made to one hit does
        // not reach the next.
        for (engine::GameObject* u : liveUnits())
            if (CommonSet::GetDistance(pos(), u->transform()->position()) < 2) routeHit(u, getNowArgs(1));
        shakeCam(true);
    }
}

void GuaiBase::stoneFuseStep(engine::SkeletonAnimation* a, float dt) {
    if (a && a->lastClip() != aniType_skill) a->play(aniType_skill, true, 1.2f);
    skillTimer += dt;
    // The blast comes when skillTimer passes 1.5, counted from the value it had on entering this
    // state. Neighbours are hit first and the monster's own death comes last.
    if (skillTimer > 1.5f) {
        placeEff2(3, pos());
        sound1(8);
        for (engine::GameObject* u : liveUnits())
            if (CommonSet::GetDistance(pos(), u->transform()->position()) < 2) routeHit(u, getNowArgs(1));
        shakeCam(false);
        handle_damage(_life_begin, true, pos());
    }
}

void GuaiBase::windUpStep(float dt) {
    if (const float shake = guaiTraits(_gt).windUpShake; shake > 0) {
        atkTimer += dt;
        if (atkTimer > shake) {
            // Lets the camera shake once per wind-up; a trait value of 0 turns the shake off.
            atkTimer = -5;
            shakeCam(false);
        }
    }
    if (clipEnded()) _state = guaiTraits(_gt).idlesAfterWindUp ? S::Idle : S::Before2;
}

void GuaiBase::attackStep(float dt) {
    // Kinds with strikesInClip land the blow kaAtkCD seconds into the swing and play their sound;
    // the others land it when the clip ends. Both go back to Idle at the end.
    if (const GuaiTraits& k = guaiTraits(_gt); k.strikesInClip) {
        kaAtkTimer += dt;
        if (kaAtkTimer > kaAtkCD) {
            kaAtkTimer = -5;
            castAttack(gameObject(), getNowArgs(1));
            playSound(k.strikeSound);
        }
        if (clipEnded()) _state = S::Idle;
    } else if (clipEnded()) {
        castAttack(gameObject(), getNowArgs(1));
        _state = S::Idle;
    }
}

void GuaiBase::rowJump() {
    const engine::Vec3 p = pos();
    // The current row in tenths, cut toward zero, decides the range of the jump, which leads to
    // the other half of the field. From y 1 the draw is -30 to -16, so the new height lies between
    // -3.0 and -1.6; from y -1 it lies between 1.5 and 2.9.
    const int r = static_cast<int>(p.y * 10);
    int lo = 0;
    int hi = 30;
    if (r <= -15) {
        lo = 0;
        hi = 30;
    } else if (r <= 0) {
        lo = 15;
        hi = 30;
    } else if (r <= 15) {
        lo = -30;
        hi = -15;
    } else {
        lo = -30;
        hi = 0;
    }
    const float h = static_cast<float>(CommonSet::getRandInt(lo, hi)) * 0.1f;
    transform()->setPosition({p.x, h, h});
    // Without moving the goal too, the monster would walk back to its old row.
    endPostion.y = h;
}

// Takes lock, position and facing as they are at the call, so ask for the record at the moment of
// the hit and not in advance.
std::shared_ptr<EnemyAttackEventArgs> GuaiBase::getNowArgs(int skillId) {
    std::string msg = guaiKindName(_gt);
    msg += "英雄施放了技能";
    msg += std::to_string(skillId);
    return std::make_shared<EnemyAttackEventArgs>(skillId, _gt, herGong, guaiDir.x > 0, isMagic, std::move(msg),
                                                  lockHero.get(), pos(), 2.0f, gameObject());
}

void GuaiBase::castAttack(engine::GameObject* /*sender*/, const std::shared_ptr<EnemyAttackEventArgs>& record) {
    // Direct blows exist for these three families; for others the call does nothing. The blow goes
    // to the locked target and is lost if that is gone.
    if (_gongType != attackFamily::kWalker && _gongType != attackFamily::kFireball &&
        _gongType != attackFamily::kBomber)
        return;
    if (engine::GameObject* t = lockHero.get()) routeHit(t, record);
}

engine::GameObject* GuaiBase::getNoHp() {
    for (engine::GameObject* o : liveGuai()) {
        auto* g = o->getComponent<GuaiBase>();
        // Leaving out its own kind also leaves out the monster itself. The first wounded one in
        // list order is returned, not the weakest.
        if (g && g->_gt != _gt && g->_life_now < g->_life_begin) return o;
    }
    return nullptr;
}

engine::Vec3 GuaiBase::getZuanTo() {
    const FatRect& r = sington->zuanBsRect;
    engine::Vec3 to;
    // Draws points until one is more than 3 away from the monster. The limit of 1000 prevents an
    // endless loop in a small rectangle; the last point drawn is then used even if it is near.
    for (int tries = 0; tries < 1000; ++tries) {
        // The bounds are in tenths and stay inside the edge: x1 -2 and x2 6 give draws from -19 to
        // 58, that is -1.9 to 5.8.
        const float x = static_cast<float>(CommonSet::getRandInt(static_cast<int>(r.x1 * 10 + 1),
                                                                  static_cast<int>(r.x2 * 10 - 1))) / 10;
        const float y = static_cast<float>(CommonSet::getRandInt(static_cast<int>(r.y1 * 10 + 1),
                                                                  static_cast<int>(r.y2 * 10 - 1))) / 10;
        to = {x, y, 0};
        if (CommonSet::GetDistance(to, pos()) > 3) break;
    }
    return to;
}

engine::Routine GuaiBase::castDanmu(float angle, float delay) {
    co_await engine::wait::seconds(delay);
    sound2(12);
    const engine::Vec3 p = pos();
    // Fires a ring of ten shots, 36 degrees apart, turned by angle. A second ring with angle 18
    // would fill the gaps of a first with 0.
    for (int k = 0; k < 360; k += 36) {
        engine::GameObject* shot = eff2(26);
        if (!shot) continue;
        // Position is read after the delay, so the ring starts where the monster is now, half a
        // unit toward the side it faces.
        shot->transform()->setPosition({istoRight ? p.x + 0.5f : p.x - 0.5f, p.y + 2, p.z - 2});
        aimShot(shot, 2, CommonSet::AngleToDir(static_cast<float>(k) + angle), getNowArgs(1));
        sington->addDanG(shot);
    }
}

engine::Routine GuaiBase::castGaosi() {
    co_await engine::wait::seconds(2);
    // The target may vanish during the two seconds; the state then stays as it is.
    if (lockHero.get()) _state = S::sishenOn;
}

void GuaiBase::deathStep() {
    // Step 1 runs for one frame, so the reward is paid once. Step 2 waits for the clip, and step 3
    // keeps a further call from repeating the blast or the removal.
    if (deadStep == 1) {
        playClip(aniType_death, false, 1.2f);
        payDeath(false);
        deadStep = 2;
        return;
    }
    if (deadStep != 2 || !clipEnded()) return;
    const engine::Vec3 p = pos();
    // Effect 0 means that this kind dies without a blast, and so without damage to its
    // surroundings.
    if (const DeathBlast& b = guaiTraits(_gt).blast; b.effect != 0) {
        engine::GameObject* e = placeEff2(b.effect, p + engine::Vec3{0, b.rise, 0});
        if (e && b.scale != 1) e->transform()->setLocalScale(e->transform()->localScale() * b.scale);
        playSound(b.sound);
        explode(true);
    }
    deadStep = 3;
    engine().destroy(gameObject());
}

void GuaiBase::explode(bool /*fromDeath*/) {
    const engine::Vec3 p = pos();
    if (engine::GameObject* c = crystal(); c && CommonSet::GetDistance(p, c->transform()->position()) < 2)
        castAttack(gameObject(), getNowArgs(1));
    for (engine::GameObject* u : liveUnits())
        if (CommonSet::GetDistance(p, u->transform()->position()) < 2) routeHit(u, getNowArgs(1));
    shakeCam(true);
}
