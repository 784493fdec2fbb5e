// The teleporting attackers: the laser driller appears beside its target and
// fires a beam to its left; the reaper dooms its target, appears beside it two
// seconds later and strikes. Both wait off the field between their attacks.
#include <algorithm>

#include "combat/GuaiBase.h"
#include "combat/GuaiTraits.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"

namespace {
using S = GameData::GuaiState;
const engine::Vec3 kOffField{1000, 0, 0};
}  // namespace

// Runs as the kind's step hook. While there is no target the timer stays below zero and is not
// reset, so the search repeats on each later call. Once a target is found it is locked, and
// teleportState carries the attack on from sishenOn.
void GuaiBase::laserStep(float dt) {
    skillTimer -= dt;
    if (skillTimer >= 0) return;
    if (engine::GameObject* t = getTarget()) {
        lockHero = t;
        _state = S::sishenOn;
        skillTimer = skillCd;
    }
}

void GuaiBase::sishenStep(float /*dt*/) {
    if (skillTimer >= 0) return;
    // The cooldown restarts before the target is looked up, so finding nobody costs a whole
    // skillCd. laserStep, by contrast, resets its timer after it has a target.
    skillTimer = skillCd;
    engine::GameObject* t = getTarget();
    if (!t) return;
    lockHero = t;
    BuffBean doom;
    doom.initOther(5, true, 2);
    if (t->tag() == GameData::tagShuij)
        crystalBuff(doom);
    else
        unitBuff(t, doom);
    startRoutine(castGaosi());
}

void GuaiBase::laserBeam() {
    engine::GameObject* anchor = guadian.get();
    // Without the anchor object the beam is measured from the monster's own position.
    const engine::Vec3 a = anchor ? anchor->transform()->position() : pos();
    // With the anchor at (10, 2) the beam covers x 3.1 to 9.3 and y 1.7 to 2.7.
    const float x1 = a.x - 6.9f, x2 = a.x - 0.7f, y1 = a.y - 0.3f, y2 = a.y + 0.7f;
    const auto hit = [&](engine::GameObject* o) {
        const FatRect r = CommonSet::getArect(o->transform()->position(), 0.8f, 0.8f);
        return CommonSet::ifRectInter(x1, x2, y1, y2, r.x1, r.x2, r.y1, r.y2);
    };
    // The crystal is tested apart from the units. Whatever overlaps the beam takes a hit of its
    // own, so the damage is not shared out.
    if (engine::GameObject* c = crystal(); c && hit(c)) routeHit(c, getNowArgs(1));
    for (engine::GameObject* u : liveUnits())
        if (hit(u)) routeHit(u, getNowArgs(1));
}

// States 10 to 17 and the wait off the field.
bool GuaiBase::teleportState(float dt) {
    // The driller runs sishenOn, WT_shOn, lsXu, WT_lsxu, WT_lsShing, WT_shOut, Waiting. The reaper
    // leaves WT_shOn for sishenAtk, WT_shAtk and Idle, and sishenIdle sends it on to WT_shOut.
    // True means the state was handled here; false leaves it to the caller.
    switch (_state) {
        case S::sishenOn: {
            engine::GameObject* t = lockHero.get();
            const GuaiTraits& k = guaiTraits(_gt);
            const engine::Vec3 off{k.appearAhead, 0, 0};
            // If the locked target is gone, the position stays as it is and the sequence still
            // runs on.
            if (t) {
                engine::Vec3 at = t->transform()->position() + off;
                // Beside a target near the right edge the driller still comes up on the field.
                if (!k.appearsPastEdge) at.x = std::min(at.x, SingtonData::getInstance()->warRect.x2 - 0.1f);
                transform()->setPosition(at);
            }
            guaiDir = {1, 0, 0};
            playClip(aniType_yes, false, time_idle);
            _state = S::WT_shOn;
            return true;
        }
        case S::WT_shOn:
            if (clipEnded()) {
                if (guaiTraits(_gt).strikesOnAppear) {
                    _state = S::sishenAtk;
                } else {
                    // The driller's row sets it up as under the ground; it counts as risen when
                    // the appearing clip has ended.
                    ifDown = false;
                    _state = S::lsXu;
                }
            }
            return true;
        case S::lsXu:
            playClip(aniType_skill, false, time_attack);
            _state = S::WT_lsxu;
            return true;
        case S::WT_lsxu:
            if (clipEnded()) {
                playClip(aniType_attack, true, time_attack);
                atkTimer = 0;
                attachMark(eff2(14), guadian.get(), {-0.38f, -0.02f, -1});
                kaSkTimer = 0;
                _state = S::WT_lsShing;
            }
            return true;
        case S::WT_lsShing:
            atkTimer += dt;
            kaSkTimer += dt;
            // The beam strikes once, a second into the state. At -100 the timer can't climb back
            // past 1 before atkTimer ends the state at 1.5 s.
            if (kaSkTimer > 1) {
                kaSkTimer = -100;
                laserBeam();
            }
            if (atkTimer > 1.5f) {
                playClip(aniType_not, false, time_idle);
                _state = S::WT_shOut;
            }
            return true;
        case S::WT_shOut:
            if (clipEnded()) {
                // The move waits for the vanishing clip to end, or the clip would play out of
                // sight.
                transform()->setPosition(kOffField);
                _state = S::Waiting;
            }
            return true;
        case S::sishenAtk:
            playClip(aniType_attack, false, time_attack);
            kaAtkTimer = 0;
            _state = S::WT_shAtk;
            return true;
        case S::WT_shAtk:
            kaAtkTimer += dt;
            if (kaAtkTimer > 0.4f) {
                // Restarting at -5 keeps the strike to one per attack clip, as another 5.4 s would
                // have to pass first.
                kaAtkTimer = -5;
                sound2(4);
                if (engine::GameObject* t = lockHero.get()) {
                    // The crystal is struck without a distance check. A unit must still be in
                    // range at this moment, so one that has moved away since the reaper appeared
                    // is missed.
                    if (t->tag() == GameData::tagShuij)
                        crystalHit(getNowArgs(1));
                    else if (CommonSet::ifInRange(t->transform()->position(), pos(), false,
                                                  GameData::RangeType::juxing, 1.5f, 0.8f))
                        unitHit(t, getNowArgs(1));
                }
            }
            if (clipEnded()) {
                // sishenIdle counts on this same timer, so clearing it gives the full 1.5 s of
                // standing before the reaper vanishes.
                kaSkTimer = 0;
                _state = S::Idle;
            }
            return true;
        default: return false;
    }
}

// The reaper's idle: after 1.5 s it vanishes.
void GuaiBase::sishenIdle(float dt) {
    kaSkTimer += dt;
    if (kaSkTimer > 1.5f) {
        kaSkTimer = -10;
        playClip(aniType_not, false, time_idle);
        _state = S::WT_shOut;
    }
}
