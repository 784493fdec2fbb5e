// The underground kinds' step machines: the driller boss (its arena, barrage,
// spider calls and travel) and the driller (walks underground to the crystal or
// a unit, surfaces to strike, drills in again).
#include <algorithm>

#include "battle/SpawnManager.h"
#include "combat/GuaiBase.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"

namespace {
using S = GameData::GuaiState;
}  // namespace

// Safe to call on each frame: a clip that is already running is left alone, since playing it again
// would hold it at its first frames.
void GuaiBase::loopClip(const std::string& clip, float speedNow) {
    engine::SkeletonAnimation* a = anim.get();
    if (a && (!a->isPlaying() || a->lastClip() != clip)) a->play(clip, true, speedNow);
}

void GuaiBase::showBar(bool on) {
    if (engine::GameObject* bar = xuetiao.get(); bar && bar->activeSelf() != on) bar->setActive(on);
}

// Outside zuanBsRect the boss only travels, with its bar hidden. Inside, stepAct runs a loop:
// tunnel (0), surface (1, 11), barrage (6, 61), idle (10), dive (9, 91), then travel with spider
// calls (31, 41) until it surfaces again through 1.
void GuaiBase::bossZuandiStep(float dt) {
    if (!CommonSet::ifInFatRect(pos(), sington->zuanBsRect)) {
        showBar(false);
        if (_state != S::Moving) _state = S::Move;
        MovePoints(speed, dt, endPostion);
        return;
    }
    _state = S::AutoMoving;
    // Runs in each step inside the arena, so the limits of 3, 2 and 8 seconds below all read this
    // one clock.
    tempTimer += dt;
    switch (stepAct) {
        case 0:
            loopClip(aniType_move, time_idle);
            MovePoints(speed, dt, endPostion);
            if (tempTimer > 3) stepAct = 1;
            break;
        case 1:
            playClip(aniType_yes, false, 1.4f);
            stepAct = 11;
            break;
        case 11:
            if (clipEnded()) {
                // Surfacing restarts the clock, which then measures the time above ground.
                // Clearing ifDown is what lets beDamaged accept hits, so the boss can't be hurt
                // before the clip has ended.
                tempTimer = 0;
                ifDown = false;
                if (engine::SkeletonAnimation* a = anim.get()) a->setSpeed(1.1f);
                stepAct = 6;
            }
            break;
        case 31:
            atkTimer += dt;
            loopClip(aniType_move, time_idle);
            MovePoints(speed, dt, endPostion);
            // The clock was last cleared on surfacing and the dive does not reset it, so the 8
            // seconds include the time spent above ground and in spider calls. With 3 seconds gone
            // when the dive ends, about 5 are left for travel.
            if (tempTimer > 8) {
                tempTimer = 0;
                stepAct = 1;
            } else if (atkTimer > 2) {
                atkTimer = 0;
                kaSkTimer = 0;
                playClip(aniType_skill3, false, time_attack);
                stepAct = 41;
            }
            break;
        case 41:
            kaSkTimer += dt;
            if (kaSkTimer > 0.5f) {
                // The large negative value works as a latch: the timer would need another 100.5
                // seconds to pass 0.5 again, so the spiders are called once per clip. Step 31 sets
                // it back to 0 before the next call.
                kaSkTimer = -100;
                sound2(13);
                const engine::Vec3 p = pos();
                if (SpawnManager* sm = spm.get()) sm->BosszhaoSpider(p.x, p.y, p.z);
            }
            if (clipEnded()) {
                atkTimer = 0;
                playClip(aniType_move, true, time_idle);
                stepAct = 31;
            }
            break;
        case 6:
            kaSkTimer = 0;
            playClip(aniType_skill, false, time_attack);
            stepAct = 61;
            break;
        case 61:
            kaSkTimer += dt;
            if (kaSkTimer > 0.3f) {
                // Same latch as in step 41: the three barrage routines are started once per cast.
                kaSkTimer = -100;
                startRoutine(castDanmu(0, 0));
                startRoutine(castDanmu(12, 0.3f));
                startRoutine(castDanmu(24, 0.6f));
            }
            if (clipEnded()) stepAct = 10;
            break;
        case 10: loopClip(aniType_idle, time_idle); break;
        case 9:
            playClip(aniType_not, false, time_idle);
            stepAct = 91;
            break;
        case 91:
            if (clipEnded()) {
                // ifDown is set only when the dive clip has ended, so the boss can still be hit
                // while it digs in.
                ifDown = true;
                endPostion = getZuanTo();
                playClip(aniType_move, true, time_idle);
                stepAct = 31;
            }
            break;
        default: break;
    }
    showBar(!ifDown);
    // Sends the boss down after more than 2 seconds above ground, but not in the middle of the
    // surfacing, barrage or dive clip. If the barrage clip ends at 1.5 seconds, it idles in step
    // 10 until the clock passes 2; if it ends at 2.6, step 61 sets 10 and this line turns it into
    // 9 in the same frame.
    if (!ifDown && tempTimer > 2 && stepAct != 61 && stepAct != 91 && stepAct != 11) stepAct = 9;
}

// Gives back this monster's share of the target's focus count before unlocking. The two crystal
// tags are left out of that count, and it can't fall below 0.
void GuaiBase::zuandiLoseTarget() {
    if (engine::GameObject* t = lockHero.get(); t && t->tag() != GameData::tagShuij && t->tag() != GameData::tagFushui)
        setFocus(t, std::max(0, focusOf(t) - 1));
    unlock();
}

// Steps 0 and 1 tunnel. A found crystal leads through 4 and 41 to the attack loop 42 to 44, a
// found unit through 5 and 51 to 52 to 55, after which it tunnels again. Step 10 has no case, so
// the monster just stands there.
void GuaiBase::zuandiStep(float dt) {
    _state = S::AutoMoving;
    const engine::Vec3 p = pos();
    const bool inWar = CommonSet::ifInFatRect(p, sington->warRect);
    // A surfaced driller that ends up outside warRect gives up its target and starts over
    // underground. This comes before the bar and the target are read, so both already reflect the
    // change in this frame.
    if (!ifDown && !inWar) {
        zuandiLoseTarget();
        ifDown = true;
        stepAct = 0;
    }
    showBar(!ifDown);
    engine::GameObject* t = lockHero.get();
    switch (stepAct) {
        case 0:
        case 1: zuandiTunnel(dt); break;
        case 4:
        case 41:
        case 5:
        case 51:
        case 12: zuandiSurface(); break;
        case 42:
        case 43:
        case 44: zuandiCrystalAttack(dt, t, p); break;
        case 52:
        case 53:
        case 54:
        case 55: zuandiUnitAttack(dt, t, p); break;
        default: break;
    }
}

void GuaiBase::zuandiTunnel(float dt) {
    if (ifLockTarget) return;
    loopClip(aniType_move, time_idle);
    MovePoints(speed, dt, endPostion);
    // Until it is inside warRect the driller only moves; it looks for neither crystal nor units.
    if (stepAct == 0) {
        if (CommonSet::ifInFatRect(pos(), sington->warRect)) {
            luxian = 2;
            stepAct = 1;
        }
        return;
    }
    // The route has two legs. Reaching the first point sets a new goal beside the crystal and
    // luxian 11; reaching that one locks the crystal. With the crystal at x -6 and attackRange 2,
    // the second goal is at x -4, raised by 0.2.
    if (CommonSet::GetDistance(pos(), endPostion) <= 0.2f) {
        if (engine::GameObject* c = crystal()) {
            if (luxian == 11) {
                lockOn(c);
                stepAct = 4;
                return;
            }
            endPostion = c->transform()->position() + engine::Vec3{attackRange, 0.2f, 0};
            luxian = 11;
        } else {
            // Without a crystal it comes up and waits, so that it can still be killed.
            playClip(aniType_yes, false, time_idle);
            stepAct = 12;
            return;
        }
    }
    // Looked up on each frame of step 1, so a unit found on the way takes the driller off its
    // route to the crystal. The return after locking the crystal keeps this search from replacing
    // that lock.
    if (engine::GameObject* found = getTarget()) {
        lockOn(found);
        stepAct = 5;
    }
}

// Each route up plays its clip first and clears ifDown only when the clip ends; until then
// beDamaged still ignores hits. Step 12 leads to idling, 41 to the crystal attack and 51 to the
// unit attack.
void GuaiBase::zuandiSurface() {
    switch (stepAct) {
        case 12:
            if (clipEnded()) {
                ifDown = false;
                loopClip(aniType_idle, time_idle);
                stepAct = 10;
            }
            break;
        case 4:
            playClip(aniType_yes, false, time_idle);
            stepAct = 41;
            break;
        case 41:
            if (clipEnded()) {
                ifDown = false;
                stepAct = 42;
            }
            break;
        case 5:
            playClip(aniType_yes, false, time_idle);
            atkTimer = 0;
            stepAct = 51;
            break;
        case 51:
            if (clipEnded()) {
                ifDown = false;
                stepAct = 52;
            }
            break;
        default: break;
    }
}

// Loops through start (42), strike (43) and a pause of half a second (44) for as long as there is
// something to strike.
void GuaiBase::zuandiCrystalAttack(float dt, engine::GameObject* t, engine::Vec3 p) {
    switch (stepAct) {
        case 42:
            if (t) guaiDir = p - t->transform()->position();
            playClip(aniType_skill, false, time_attack);
            atkTimer = 0;
            kaAtkTimer = 0;
            stepAct = 43;
            break;
        case 43:
            atkTimer += dt;
            if (atkTimer > 0.4f) {
                // The blow falls once, 0.4 seconds into the clip. From -5 the timer needs another
                // 5.4 seconds to pass the mark again, and step 42 resets it for the next strike.
                atkTimer = -5;
                sound2(14);
                if (t && CommonSet::ifInRange(t->transform()->position(), p, istoRight, GameData::RangeType::juxing,
                                              attackRange * 1.5f, 1.2f))
                    routeHit(t, getNowArgs(1));
            }
            if (clipEnded()) {
                // Ends the loop when the target is gone, or when it carries tagShuij and the
                // crystal has no life left. The driller then stays idle in step 10.
                if (!t || (t->tag() == GameData::tagShuij && crystalLife() <= 0)) {
                    loopClip(aniType_idle, time_idle);
                    stepAct = 10;
                } else {
                    kaAtkTimer = 0;
                    stepAct = 44;
                }
            }
            break;
        case 44:
            kaAtkTimer += dt;
            loopClip(aniType_idle, time_idle);
            if (kaAtkTimer > 0.5f) {
                kaAtkTimer = 0;
                stepAct = 42;
            }
            break;
        default: break;
    }
}

// Strikes a unit again and again until the lock is lost, then digs in and returns to tunnelling.
void GuaiBase::zuandiUnitAttack(float dt, engine::GameObject* t, engine::Vec3 p) {
    const bool isTower = t && (t->tag() == GameData::tagShuij || t->tag() == GameData::tagFushui);
    switch (stepAct) {
        case 52:
            if (t) {
                guaiDir = p - t->transform()->position();
                upDir();
            }
            playClip(aniType_attack, false, time_attack);
            atkTimer = 0;
            stepAct = 53;
            break;
        case 53:
            atkTimer += dt;
            if (atkTimer > 0.4f) {
                atkTimer = -5;
                sound2(14);
                if (!t) {
                    unlock();
                } else if (!isTower) {
                    const bool inBox = CommonSet::ifInRange(t->transform()->position(), p + engine::Vec3{2, 0, 0},
                                                            false, GameData::RangeType::juxing, 4, 0.8f);
                    // A unit that has died, left the field or stepped out of the box is released
                    // instead of hit, which makes the end of the clip choose the dive.
                    if (unitOnField(t) && !unitDead(t) && inBox)
                        unitHit(t, getNowArgs(1));
                    else
                        zuandiLoseTarget();
                }
            }
            if (clipEnded()) stepAct = ifLockTarget && lockHero.get() ? 52 : 54;
            break;
        case 54:
            playClip(aniType_not, false, time_idle);
            zuandiLoseTarget();
            stepAct = 55;
            break;
        case 55:
            if (clipEnded()) {
                // Back to step 1 and not 0, because the driller is still inside the field.
                // endPostion and luxian are untouched here, so it goes on with the leg it was on.
                ifDown = true;
                stepAct = 1;
            }
            break;
        default: break;
    }
}
