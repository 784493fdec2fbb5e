// Monster lanes, goals, walking, facing, target choice and knock-back flights.
#include <algorithm>
#include <cmath>

#include "battle/SpawnManager.h"
#include "combat/AttackFamily.h"
#include "combat/GuaiBase.h"
#include "combat/GuaiTraits.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"

namespace {

using G = GameData::GuaiType;
using S = GameData::GuaiState;
// The flight angles and the transform's rotation are in degrees while std::sin and std::cos expect
// radians; 18 degrees becomes about 0.314.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Fixes the shape to the rectangle test. The walker search shifts the origin by half of the
// length, so a change to one needs the matching change to the other: searchRange 4 goes with a
// shift of 2, and the doubled length 8 with a shift of 4.
bool inBox(engine::Vec3 target, engine::Vec3 origin, float len, float half) {
    return CommonSet::ifInRange(target, origin, false, GameData::RangeType::juxing, len, half);
}

}  // namespace

engine::Vec3 GuaiBase::pos() const { return transform()->position(); }

void GuaiBase::initStart() {
    lockHero = nullptr;
    // Two splits are still to come; laneWalker lowers this to 1 and then to 0 for kinds with the
    // splits trait.
    rengCont = 2;
    _dir = CommonSet::getRandDir();
    sington = SingtonData::getInstance();
    // The managers have to be known before the first target search, because liveUnits reads its
    // list through spm and is empty without it.
    findManagers();
    anim = gameObject()->getComponentInChildren<engine::SkeletonAnimation>(true);
    _state = S::Idle;
    // The goal is not set yet when this returns: endPostion gets its value from setByLuxian after
    // the short wait. The sington pointer must be filled by then, since the caster case reads
    // warRect through it.
    startRoutine(delayLuxian());
}

engine::Routine GuaiBase::delayLuxian() {
    // The lane depends on the height the monster has after this wait, so a position set just after
    // the start still counts.
    co_await engine::wait::seconds(0.1);
    setByLuxian();
}

// Turns the family and the current position into a first goal. flightStep calls it again when a
// slmFei flight lands, because the monster may then be at another height and belong to another
// lane.
void GuaiBase::setByLuxian() {
    const engine::Vec3 p = pos();
    switch (_gongType) {
        case attackFamily::kWalker:
        case attackFamily::kDriller:
            // These kinds skip the lane choice, so luxian keeps the value it had.
            if (guaiTraits(_gt).toCentre) {
                endPostion = {1, 0, 0};
                break;
            }
            // Height 3 gives lane 1, height 1 gives lane 2, and 0 or below gives lane 3.
            // laneWalker uses the number later to choose between the two towers and the crystal.
            luxian = p.y > 2.3f ? 1 : (p.y > 0 ? 2 : 3);
            // The goal keeps the monster's own height, so the first leg runs level along the lane.
            // The middle lane goes on to x -0.5, the outer ones stop at 1.5.
            endPostion = {luxian == 2 ? -0.5f : 1.5f, p.y, p.z};
            break;
        case attackFamily::kCaster:
            luxian = 1;
            endPostion = {sington->warRect.x2 - 1, p.y, p.z};
            break;
        case attackFamily::kFireball:
            luxian = 2;
            endPostion = {0, p.y, p.z};
            break;
        case attackFamily::kNest: endPostion = getChaoPos(); break;
        case attackFamily::kDrillerBoss: endPostion = {0, 0, 0}; break;
        default: endPostion = {1, 0, 0}; break;
    }
}

engine::Vec3 GuaiBase::getChaoPos() {
    // Positions are drawn in tenths. The upper bound is excluded, as the pool indexing in
    // getTarget also relies on, so x runs from 5.0 to 7.9 and y from -2.1 to 2.0.
    const float x = static_cast<float>(CommonSet::getRandInt(50, 80)) * 0.1f;
    const float y = static_cast<float>(CommonSet::getRandInt(-21, 21)) * 0.1f;
    return {x, y, 0};
}

// Moves in a straight line by at most speedNow * dt and then refreshes facing and depth. From (0,
// 0) to (3, 4) at speed 2 with dt 0.5, the step is 1 and the distance 5, so the monster lands on
// (0.6, 0.8).
void GuaiBase::MovePoints(float speedNow, float dt, engine::Vec3 goal) {
    const engine::Vec3 p = pos();
    const float step = speedNow * dt;
    const float dx = goal.x - p.x;
    const float dy = goal.y - p.y;
    const float dist = std::sqrt(dx * dx + dy * dy);
    engine::Vec3 next;
    // Snapping to the goal prevents overshooting and jitter around it. It also catches a distance
    // of 0, which would otherwise be a division by zero below.
    if (dist <= step)
        next = {goal.x, goal.y, 0};
    else
        next = {p.x + dx / dist * step, p.y + dy / dist * step, 0};
    transform()->setPosition(next);
    // The vector points from the goal back to the monster, so a positive x means that the goal
    // lies to the left. On arrival x is 0 and upDir leaves the facing alone.
    guaiDir = next - goal;
    upDir();
}

void GuaiBase::MovetoAttackPos(float speedNow, float dt, engine::Vec3 target) {
    // Passing the monster's own x as the goal makes this a purely vertical slide into the target's
    // row. It also gives guaiDir an x of 0, so the monster does not turn while lining up.
    MovePoints(speedNow, dt, {pos().x, target.y, target.z});
}

bool GuaiBase::inAttackPos(engine::Vec3 target) const {
    // Casters may strike from any row; the others must be within 0.05 of the target's height, so a
    // gap of 0.04 passes and 0.06 does not.
    if (_gongType == attackFamily::kCaster) return true;
    return std::fabs(pos().y - target.y) < 0.05f;
}

// Besides its answer, this stores the distance, the range flag and the facing vector. stepToward
// reads inAttackRange, so call this first in the same frame.
bool GuaiBase::closeOn(engine::Vec3 p, engine::Vec3 target) {
    targetDistance = CommonSet::GetDistance(p, target);
    inAttackRange = targetDistance < attackRange;
    guaiDir = p - target;
    return inAttackRange && inAttackPos(target);
}

void GuaiBase::stepToward(engine::Vec3 target, float dt) {
    // In range but in the wrong row, the monster closes the height gap alone; out of range it
    // walks straight at the target.
    if (inAttackRange) {
        if (_state != S::Moving) _state = S::Move;
        MovetoAttackPos(speed, dt, target);
    } else {
        walkTo(target, dt);
    }
}

void GuaiBase::walkTo(engine::Vec3 goal, float dt) {
    // Move asks updateState to start the walking clip. A monster that is already Moving keeps its
    // state, so the request is not repeated each frame.
    if (_state != S::Moving) _state = S::Move;
    MovePoints(speed, dt, goal);
}

void GuaiBase::upDir() {
    engine::Vec3 p = pos();
    // Depth follows height: y 2 gives z 0.4 and y 0 gives 0.1. Movement code may therefore write
    // any z, since this replaces it.
    p.z = p.y * 0.15f + 0.1f;
    transform()->setPosition(p);
    engine::GameObject* bar = xuetiao.get();
    const bool withBar = bar && hong.get();
    // Turning is done by mirroring the x scale, and the life bar's x scale takes the same sign as
    // the body's. With x exactly 0 neither branch runs and the last facing stays.
    if (guaiDir.x > 0) {
        istoRight = false;
        transform()->setLocalScale({model_per, model_per, model_per});
        if (withBar) bar->transform()->setLocalScale({xueCao_per, xueCao_per_y, 0.3f});
    } else if (guaiDir.x < 0) {
        istoRight = true;
        transform()->setLocalScale({-model_per, model_per, model_per});
        if (withBar) bar->transform()->setLocalScale({-xueCao_per, xueCao_per_y, 0.3f});
    }
}

// Picks by family. Walkers, fireballs and drillers take the nearest candidate in a box and mark
// it; casters draw at random from a pool; teleporters go through a list of preferences. Null means
// there is no target now, and the other families get null throughout.
engine::GameObject* GuaiBase::getTarget() {
    if (guaiTraits(_gt).seeksNoTarget) return nullptr;
    const engine::Vec3 p = pos();
    if (_gongType == attackFamily::kWalker || _gongType == attackFamily::kFireball ||
        _gongType == attackFamily::kDriller) {
        if (!CommonSet::inScene(p)) return nullptr;
        std::vector<engine::GameObject*> found;
        if (_gongType == attackFamily::kDriller) {
            // For a driller the crystal comes before any unit, however near the units are. This
            // early return also skips the focus mark, which is meant for units.
            if (engine::GameObject* c = crystal(); c && inBox(c->transform()->position(), p + engine::Vec3{2, 0, 0}, 3, 0.4f))
                return c;
            for (engine::GameObject* u : liveUnits())
                if (inBox(u->transform()->position(), p + engine::Vec3{2, 0, 0}, 4, 0.8f) && !unitDead(u))
                    found.push_back(u);
        } else if (_gongType == attackFamily::kFireball) {
            for (engine::GameObject* u : liveUnits())
                if (inBox(u->transform()->position(), p + engine::Vec3{0.5f * searchRange, 0, 0}, searchRange,
                          searchGao))
                    found.push_back(u);
        } else {
            engine::Vec3 origin = p + engine::Vec3{0.5f * searchRange, 0, 0};
            float len = searchRange;
            // A walker takes a unit whose focus count is below this limit: at 1 the unit must be
            // free, at 2 it may already have one monster on it.
            int limit = 1;
            // frontShield is tested first, so a kind with both traits searches from its own
            // position with the normal length and limit.
            if (guaiTraits(_gt).frontShield) {
                origin = p;
            } else if (guaiTraits(_gt).wideSearch) {
                origin = p + engine::Vec3{searchRange, 0, 0};
                len = 2 * searchRange;
                limit = 2;
            }
            for (engine::GameObject* u : liveUnits())
                // The box test first: it is cheap, and neither test changes anything.
                if (inBox(u->transform()->position(), origin, len, searchGao) && !unitDead(u) && focusOf(u) < limit)
                    found.push_back(u);
        }
        if (found.empty()) return nullptr;
        engine::GameObject* best = found.front();
        float bestD = CommonSet::GetDistance(p, best->transform()->position());
        for (engine::GameObject* u : found) {
            const float d = CommonSet::GetDistance(p, u->transform()->position());
            // The strict comparison keeps the earlier entry of liveUnits on a tie, so equal
            // distances do not make the choice flicker.
            if (d < bestD) {
                best = u;
                bestD = d;
            }
        }
        // Marks the unit as taken, so walkers with limit 1 pass it over until the count returns to
        // 0.
        setFocus(best, 1);
        return best;
    }
    if (_gongType == attackFamily::kCaster) {
        if (!CommonSet::inScene(p)) return nullptr;
        std::vector<engine::GameObject*> pool;
        switch (guaiTraits(_gt).aim) {
            case CasterAim::groundUnits:
                for (engine::GameObject* u : liveUnits())
                    if (!unitDead(u) && !unitCasting(u) && unitClass(u) == 0) pool.push_back(u);
                break;
            case CasterAim::units:
                for (engine::GameObject* u : liveUnits())
                    if (!unitDead(u) && !unitCasting(u)) pool.push_back(u);
                break;
            case CasterAim::crystal: return crystal();
            case CasterAim::crystalAndUnits:
                // The crystal is one entry beside the units: with three living units it is one of
                // four. Casting units stay eligible in this mode, unlike in the two unit modes
                // above.
                if (engine::GameObject* c = crystal()) pool.push_back(c);
                for (engine::GameObject* u : liveUnits())
                    if (!unitDead(u)) pool.push_back(u);
                break;
        }
        if (pool.empty()) return nullptr;
        // The upper bound must be excluded by getRandInt: a pool of 3 needs an index from 0 to 2.
        // The empty pool has already been turned away.
        return pool[static_cast<std::size_t>(CommonSet::getRandInt(0, static_cast<int>(pool.size())))];
    }
    if (_gongType == attackFamily::kTeleporter) {
        // First choice is a living class 0 unit that is not casting, then any living class 1 unit,
        // casting or not, and last the crystal if its life is not 0. There is no scene check here,
        // unlike for the other families.
        std::vector<engine::GameObject*> pool;
        for (engine::GameObject* u : liveUnits())
            if (!unitDead(u) && !unitCasting(u) && unitClass(u) == 0) pool.push_back(u);
        if (pool.empty())
            for (engine::GameObject* u : liveUnits())
                if (!unitDead(u) && unitClass(u) == 1) pool.push_back(u);
        if (!pool.empty())
            return pool[static_cast<std::size_t>(CommonSet::getRandInt(0, static_cast<int>(pool.size())))];
        engine::GameObject* c = crystal();
        return c && crystalLife() != 0 ? c : nullptr;
    }
    return nullptr;
}

void GuaiBase::castTou(engine::Vec3 position) {
    if (SpawnManager* sm = spm.get())
        sm->addBfShi(static_cast<int>(G::BianfuShi), position.x, position.y - 0.5f, position.z);
    // The carried load goes even if no SpawnManager was there to place the thrown one.
    // laneWalker's ifTou flag keeps the throw to a single time.
    if (engine::GameObject* load = bfChong.get()) engine().destroy(load);
}

// ---- Knock-back flights ----

void GuaiBase::startFlight(GameData::JifeiType type, float angle, float launch, float slow, float per, bool toRight) {
    // Only stores the launch values; flightStep does the moving, frame by frame. A new call in
    // mid-air starts over with the values given here.
    feiType = type;
    angl = angle;
    moveSpeed = launch;
    xSpeed = toRight ? launch : -launch;
    speed_a = slow;
    // Scales both axes of the movement: a launch of 66 with 0.1 carries the monster sideways at
    // 6.6 units per second.
    jitui_per = per;
    timeD = 0;
    isbeFei = true;
    // Remembers the height of the launch, because dropping below it is what ends the flight.
    lastPos = pos();
}

// The upward speed is used up after launch divided by slow: 36 / 500 is about 0.07 seconds here,
// against 116 / 500 or about 0.23 seconds for jitui_ddt.
void GuaiBase::jitui_xt(bool toRight) { startFlight(GameData::JifeiType::xiaotiao, 18, 36, -500, 0.1f, toRight); }
void GuaiBase::jitui_dt(bool toRight) { startFlight(GameData::JifeiType::datiao, 32, 66, -500, 0.1f, toRight); }
void GuaiBase::jitui_ddt(bool toRight) { startFlight(GameData::JifeiType::datiao, 32, 116, -500, 0.1f, toRight); }
void GuaiBase::jifei_dt(bool toRight) { startFlight(GameData::JifeiType::datiao, 30, 46, -255, 0.4f, toRight); }
void GuaiBase::jitui_xxt(bool toRight) { startFlight(GameData::JifeiType::xiaotiao, 80, 56, -800, 0.1f, toRight); }
void GuaiBase::jitui_xxxt(bool toRight) { startFlight(GameData::JifeiType::xiaotiao, 15, 26, -550, 0.1f, toRight); }
// Only the lowest bit of dir counts: odd numbers fly right and even ones left, so a running index
// sends successive pieces to alternate sides.
void GuaiBase::feiSlm_dt(int dir) { startFlight(GameData::JifeiType::slmFei, 30, 54, -255, 0.4f, (dir & 1) != 0); }
void GuaiBase::feiSlm_dt2(int dir) { startFlight(GameData::JifeiType::slmFei, 25, 50, -255, 0.4f, (dir & 1) != 0); }

// True tells frameStep to end the frame, which happens just for heavy kinds. During a normal
// flight the result is false and frameStep stops on isbeFei; after landing that flag is clear, so
// the family step can run in the same frame.
bool GuaiBase::flightStep(float dt) {
    if (!isbeFei) return false;
    if (guaiTraits(_gt).heavy) {
        isbeFei = false;
        return true;
    }
    // The slowing acts on the vertical part alone; xSpeed stays constant until landing.
    moveSpeed += speed_a * dt;
    engine::Vec3 p = pos();
    // The 0.1 margin keeps a flight from ending at its own launch height. The monster stays where
    // it came down and is not moved back up to lastPos.
    if (p.y < lastPos.y - 0.1f) {
        moveSpeed = speed_a = xSpeed = 0;
        isbeFei = false;
        if (feiType == GameData::JifeiType::slmFei) setByLuxian();
        return false;
    }
    timeD += dt;
    const float a = (transform()->rotationZ() + angl) * kDegToRad;
    // For jitui_dt with dt 0.02 and no rotation, moveSpeed falls from 66 to 56, ySpeed is 56 * cos
    // 32 or about 47.5, and the monster rises by about 0.095 while moving 0.132 sideways.
    ySpeed = feiType == GameData::JifeiType::xiaotiao ? moveSpeed * std::sin(a) : moveSpeed * std::cos(a);
    p.x += xSpeed * dt * jitui_per;
    p.y += ySpeed * dt * jitui_per;
    transform()->setPosition(p);
    return false;
}

// ---- Lane walker ----

void GuaiBase::unlock() {
    lockHero = nullptr;
    ifLockTarget = false;
}

void GuaiBase::lockOn(engine::GameObject* target) {
    lockHero = target;
    ifLockTarget = true;
    // Turns the monster toward its target at the next upDir. The target is used unchecked and must
    // not be null.
    guaiDir = pos() - target->transform()->position();
}

// The first blow comes at once when the timer has run out, and the next after attackCd. If the
// timer runs out during a swing, the clip is not cut off and the cooldown simply starts again.
void GuaiBase::attackTiming(float dt) {
    if (atkTimer <= 0) {
        atkTimer = attackCd;
        if (_state != S::WT_Attack) _state = S::Attack;
    } else {
        atkTimer -= dt;
    }
}

// Works in two modes, holding a target or walking the lane, followed by the split check. The early
// returns skip that check for the frame.
void GuaiBase::laneWalker(float dt) {
    const engine::Vec3 p = pos();
    if (ifLockTarget) {
        if (_state == S::WT_Skill_1) return;
        engine::GameObject* t = lockHero.get();
        if (!t || !CommonSet::inScene(p)) {
            unlock();
            return;
        }
        const engine::Vec3 tp = t->transform()->position();
        // The crystal and the towers do not move and were locked at close distance, so there is no
        // range test and the monster strikes from where it stands.
        if (t->tag() == GameData::tagShuij || t->tag() == GameData::tagFushui) {
            attackTiming(dt);
        } else if (!unitOnField(t)) {
            unlock();
            return;
        } else {
            engine::Vec3 origin = p + engine::Vec3{0.5f * searchRange, 0, 0};
            float len = searchRange;
            if (guaiTraits(_gt).frontShield) origin = p;
            if (inBox(tp, origin, len, searchGao)) {
                if (closeOn(p, tp)) attackTiming(dt);
                else stepToward(tp, dt);
            } else {
                if (_state != S::Moving) _state = S::Move;
                MovePoints(speed, dt, endPostion);
                // One hold is given back before the lock is dropped. The floor of 0 matters
                // because another monster's death may have cleared the count through releaseFocus
                // in the meantime.
                setFocus(t, std::max(0, focusOf(t) - 1));
                unlock();
                guaiDir = {1, 0, 0};
                return;
            }
        }
    } else {
        if (_state == S::WT_Skill_1) return;
        // A found target goes before walking. The attack itself begins on a later frame, in the
        // locked mode above.
        if (engine::GameObject* t = getTarget()) {
            lockOn(t);
            return;
        }
        // Within 0.2 counts as arrived. The outer lanes then look for their tower and the middle
        // one for the crystal, by locking on or by setting the next goal.
        if (CommonSet::GetDistance(p, endPostion) > 0.2f) {
            walkTo(endPostion, dt);
            if (guaiTraits(_gt).carriesBat && !ifTou && pos().x < touLent) {
                castTou(pos());
                ifTou = true;
            }
        } else if (luxian == 1 || luxian == 3) {
            engine::GameObject* tower = (luxian == 1 ? sington->ta1 : sington->ta2).get();
            if (tower) {
                const engine::Vec3 tw = tower->transform()->position();
                if (CommonSet::GetDistance(p, tw) < 1)
                    lockOn(tower);
                else
                    endPostion = tw + engine::Vec3{0.4f, luxian == 1 ? 0.2f : -0.2f, 0};
            } else {
                // With its tower gone, the monster joins the middle lane and heads for the crystal
                // from the next frame on.
                luxian = 2;
            }
        } else if (luxian == 2) {
            engine::GameObject* c = crystal();
            if (c && crystalLife() > 0) {
                const engine::Vec3 cp = c->transform()->position();
                // The goal set below lies about attackRange from the crystal, so the extra 1 makes
                // sure that arriving is near enough to lock on.
                if (CommonSet::GetDistance(p, cp) < attackRange + 1)
                    lockOn(c);
                else
                    endPostion = cp + engine::Vec3{attackRange, 0.2f, 0};
            }
        }
    }
    // Big slimes split on entering the field and at half life.
    if (guaiTraits(_gt).splits) {
        // rengCont makes the two splits happen once each and in order: the half-life split cannot
        // come before the entry split. With a starting life of 200, the second one needs a life
        // below 100.
        if (rengCont == 2 && pos().x < sington->bornRect.x1 - 2) {
            _state = S::Skill_1;
            rengCont = 1;
        } else if (rengCont == 1 && _life_now < _life_begin / 2) {
            _state = S::Skill_1;
            rengCont = 0;
        }
    }
}

// Builds a fresh list and skips entries whose object is gone. The pointers are plain ones, so use
// them at once and do not keep them across frames.
std::vector<engine::GameObject*> GuaiBase::liveGuai() const {
    std::vector<engine::GameObject*> out;
    if (SpawnManager* sm = spm.get())
        for (const auto& g : sm->guaiStructList)
            if (engine::GameObject* o = g.obj.get()) out.push_back(o);
    return out;
}

std::vector<engine::GameObject*> GuaiBase::liveUnits() const {
    // Callers loop over this separate list, so a hit that changes heroListOnline does not upset
    // their loop.
    std::vector<engine::GameObject*> out;
    if (SpawnManager* sm = spm.get())
        for (const auto& h : sm->heroListOnline)
            if (engine::GameObject* o = h.obj.get()) out.push_back(o);
    return out;
}
