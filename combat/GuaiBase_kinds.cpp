// Casters at the right edge, fireballs, the bomb, the nest and the skill
// effects fired at the skill moment of a clip.
#include <cmath>

#include "battle/SpawnManager.h"
#include "combat/GuaiBase.h"
#include "combat/GuaiTraits.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"

namespace {
using S = GameData::GuaiState;

// Where the shots start: left of and above the monster, on its plane or behind it.
const engine::Vec3 kFront{-0.5f, 0.5f, 0};
const engine::Vec3 kFrontBack{-0.5f, 0.5f, -2};

// A fired shot joins the monster shots' list.
void fire(SingtonData* s, engine::GameObject* shot) {
    // A shot that could not be created is skipped, so callers may pass null.
    if (shot) s->addDanG(shot);
}

// The length includes depth but the result leaves it out, so it has length 1 only when both points
// share a depth: an offset of (3, 0, 4) gives (0.6, 0). Equal points give a zero vector, which
// avoids dividing by 0.
engine::Vec2 unitToward(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 d = to - from;
    const float len = d.length();
    if (len <= 0) return {0, 0};
    return {d.x / len, d.y / len};
}
}  // namespace

// With an anchor the mark becomes its child and follows it, local being relative to the anchor.
// Without one it is placed once in the world, offset from the monster. The mark is returned so
// that the caller can adjust it, and null means there was none.
engine::GameObject* GuaiBase::attachMark(engine::GameObject* mark, engine::GameObject* anchor, engine::Vec3 local) {
    if (!mark) return nullptr;
    if (anchor) {
        mark->transform()->setParent(anchor->transform(), false);
        mark->transform()->setLocalPosition(local);
    } else {
        mark->transform()->setPosition(pos() + local);
    }
    return mark;
}

engine::GameObject* GuaiBase::placeEff2(int n, engine::Vec3 at) {
    engine::GameObject* e = eff2(n);
    if (e) e->transform()->setPosition(at);
    return e;
}

// First the monster gets to its post, then it casts whenever skillTimer has run out. How it
// arrives and how it casts both come from its traits.
void GuaiBase::casterLogic(float dt) {
    const GuaiTraits& k = guaiTraits(_gt);
    const engine::Vec3 p = pos();
    const float toGoal = CommonSet::GetDistance(p, endPostion);
    if (toGoal > 0.5f) {
        if (k.appearsAtPost) {
            // These kinds don't walk: they wait until skillTimer is below -1 and then jump to the
            // post. Setting the timer to skillCd there delays the first cast.
            if (skillTimer < -1) {
                skillTimer = skillCd;
                transform()->setPosition(endPostion);
                engine::SkeletonAnimation* a = anim.get();
                if (a && a->lastClip() != aniType_yes) a->play(aniType_yes, false, time_idle);
                _state = S::WT_before;
            }
            return;
        }
        if (_state != S::Moving) _state = S::Move;
        MovePoints(speed, dt, endPostion);
        return;
    }
    if (skillTimer > 0) {
        // Only castClock kinds count down here; for the others this method just waits for the
        // timer to reach 0.
        if (k.castClock) skillTimer -= dt;
        return;
    }
    if (k.castStart == CastStart::none) return;
    // A random whole number times the step: a draw of 25 with a step of 0.2 waits 5 seconds. The
    // timer is set before a target is sought, so a cast that finds nobody also waits the full
    // time.
    skillTimer = static_cast<float>(CommonSet::getRandInt(k.castWait.lo, k.castWait.hi)) * k.castWait.step;
    switch (k.castStart) {
        case CastStart::skill:
            if (_state != S::WT_Skill_1) _state = S::Skill_1;
            break;
        case CastStart::windUp:
            if (_state != S::WT_before) _state = S::Before;
            break;
        case CastStart::atTarget: {
            engine::GameObject* t = getTarget();
            if (t && _state != S::WT_Skill_1) {
                lockHero = t;
                if (!ifNahan) {
                    // The shout is played for the first target only.
                    ifNahan = true;
                    playSound(k.castShout);
                }
                _state = S::Skill_1;
            }
            break;
        }
        case CastStart::markTarget:
            if (engine::GameObject* t = getTarget()) {
                lockHero = t;
                atkTimer = 0;
                // Places the mark above the target and leaves the cast to the Waiting state, with
                // atkTimer starting from 0.
                placeEff2(21, t->transform()->position() + engine::Vec3{0, 1, -8});
                _state = S::Waiting;
            }
            break;
        case CastStart::none: break;
    }
}

// Looks for a unit before each move and falls back on the crystal once within 1.2 of the goal.
// Once something is locked, the method does nothing more.
void GuaiBase::fireballLogic(float dt) {
    if (ifLockTarget) return;
    if (engine::GameObject* t = getTarget()) {
        lockOn(t);
        _state = S::HuoZhui;
        return;
    }
    if (CommonSet::GetDistance(pos(), endPostion) > 1.2f) {
        if (_state != S::Moving) _state = S::Move;
        MovePoints(speed, dt, endPostion);
    } else if (engine::GameObject* c = crystal()) {
        lockOn(c);
        _state = S::HuoZhui;
    }
}

// The first live unit closer than attackRange sets it off; a unit exactly at that distance does
// not. ifBooming keeps the mark and the state change from being repeated.
void GuaiBase::bombLogic(float /*dt*/) {
    if (ifBooming) return;
    for (engine::GameObject* u : liveUnits()) {
        if (CommonSet::GetDistance(pos(), u->transform()->position()) < attackRange) {
            attachMark(eff2(1), gd_xia.get(), {0, 0, 2});
            _state = S::ShiBoming;
            ifBooming = true;
            return;
        }
    }
}

// The nest does not walk: it appears at its post once skillTimer is below -1, then starts a skill
// each time the timer runs out. The timer is only set here, never counted down.
void GuaiBase::nestLogic(float /*dt*/) {
    if (CommonSet::GetDistance(pos(), endPostion) > 0.2f) {
        if (skillTimer < -1) {
            // Leaves 3 seconds on the timer before the first skill; later ones draw from 5 to 7.
            skillTimer = 3;
            transform()->setPosition(endPostion);
            engine::SkeletonAnimation* a = anim.get();
            if (!a || a->lastClip() != aniType_yes) {
                atkTimer = 0;
                playClip(aniType_yes, false, time_idle);
            }
            _state = S::WT_before;
        }
        return;
    }
    if (skillTimer <= 0) {
        skillTimer = static_cast<float>(CommonSet::getRandInt(5, 7));
        if (_state != S::WT_Skill_1) _state = S::Skill_1;
    }
}

// The kind's traits hold a pointer to one of the cast methods below; a kind without one has no
// effect at this moment.
void GuaiBase::skillEffect() {
    if (const auto cast = guaiTraits(_gt).hooks.cast) (this->*cast)();
}

void GuaiBase::castSplit() {
    const engine::Vec3 p = pos();
    sound2(9);
    if (SpawnManager* sm = spm.get()) sm->addTwoSlm(1, p.x, p.y, p.z);
}

void GuaiBase::castWind() {
    const engine::Vec3 p = pos();
    engine::GameObject* target = lockHero.get();
    sound1(42);
    if (engine::GameObject* shot = effct(38)) {
        shot->transform()->setPosition(p + kFront);
        // Flies toward the locked target, or straight left when the lock is empty.
        aimShot(shot, 7, target ? unitToward(p, target->transform()->position()) : engine::Vec2{-1, 0}, getNowArgs(1));
        fire(sington, shot);
    }
}

void GuaiBase::castThreeShots() {
    const engine::Vec3 p = pos();
    sound2(11);
    // A fan around straight left, which is 180 degrees. Each picture is turned by the same 10
    // degrees as its path, so the middle one needs no turn.
    const float angles[3] = {170, 180, 190};
    const float turns[3] = {-10, 0, 10};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* shot = effct(37);
        // One shot that can't be created does not stop the others.
        if (!shot) continue;
        shot->transform()->setPosition(p + kFront);
        if (turns[i] != 0) shot->transform()->setRotationZ(turns[i]);
        aimShot(shot, 7, CommonSet::AngleToDir(angles[i]), getNowArgs(1));
        fire(sington, shot);
    }
}

void GuaiBase::castLob() {
    sound2(6);
    if (engine::GameObject* shot = placeEff2(4, pos() + kFrontBack)) {
        // aimLobbed gets no target or direction from here, only the shot and the attack values.
        aimLobbed(shot, getNowArgs(1));
        fire(sington, shot);
    }
}

void GuaiBase::callSpiders() {
    const engine::Vec3 p = pos();
    if (SpawnManager* sm = spm.get()) sm->zhaoSpider(p.x, p.y, p.z);
}

void GuaiBase::castBind() {
    if (engine::GameObject* shot = placeEff2(16, pos() + kFrontBack)) {
        aimLock(shot, lockHero.get(), getNowArgs(1));
        fire(sington, shot);
    }
}

void GuaiBase::castFireArrow() {
    const engine::Vec3 p = pos();
    engine::GameObject* target = lockHero.get();
    sound2(8);
    if (engine::GameObject* shot = placeEff2(19, p + kFront)) {
        // Aimed like the wind shot, with straight left as the fallback.
        aimShot(shot, 7, target ? unitToward(p, target->transform()->position()) : engine::Vec2{-1, 0}, getNowArgs(1));
        fire(sington, shot);
    }
}

void GuaiBase::castFireBomb() {
    const engine::Vec3 p = pos();
    if (engine::GameObject* shot = placeEff2(22, p + kFront)) {
        sound2(7);
        const FatRect& r = sington->zuanBsRect;
        // Draws a landing point inside zuanBsRect in steps of a tenth, kept a tenth away from the
        // edges. With x1 at -3 and x2 at 2 the draw runs between -29 and 19, which gives -2.9 to
        // 1.9.
        const int a = CommonSet::getRandInt(static_cast<int>(r.x1 * 10 + 1), static_cast<int>(r.x2 * 10 - 1));
        const int b = CommonSet::getRandInt(static_cast<int>(r.y1 * 10 + 1), static_cast<int>(r.y2 * 10 - 1));
        const engine::Vec3 dest{static_cast<float>(a) / 10, static_cast<float>(b) / 10, 0};
        // The third argument is the full way from the monster to the landing point; its depth is
        // -p.z because the point lies at depth 0.
        aimPoint(shot, dest, {dest.x - p.x, dest.y - p.y, -p.z}, getNowArgs(1));
        fire(sington, shot);
    }
}

void GuaiBase::castHeal() {
    const engine::Vec3 p = pos();
    // Without a wounded monster no shot is created, so none is left without a goal.
    if (engine::GameObject* wounded = getNoHp()) {
        if (engine::GameObject* shot = placeEff2(18, p + kFrontBack)) {
            aimHeal(shot, wounded, unitToward(p, wounded->transform()->position()), getNowArgs(1));
            fire(sington, shot);
        }
    }
}

void GuaiBase::castSwordWave() {
    const engine::Vec3 p = pos();
    sound2(19);
    // guaiDir points from the target to the monster, as the driller steps set it, so a positive x
    // means the target is on the left. The wave starts 2.5 units out on that side and flies the
    // same way.
    const bool left = guaiDir.x > 0;
    if (engine::GameObject* shot =
            placeEff2(6, p + (left ? engine::Vec3{-2.5f, 0.75f, 0} : engine::Vec3{2.5f, 0.5f, 0}))) {
        aimShot(shot, 7, left ? engine::Vec2{-1, 0} : engine::Vec2{1, 0}, getNowArgs(1));
        fire(sington, shot);
    }
}
