// The sword boss: a lane walker that searches around itself, lets two units
// focus on it, and throws its sword wave or its rising sword at a unit it
// cannot reach yet.
#include <algorithm>

#include "combat/GuaiBase.h"
#include "combat/fBossJian.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "engine/Engine.h"

namespace {
using S = GameData::GuaiState;
}  // namespace

// With a target locked, the step strikes, casts, follows or lets go; without one it looks for a
// unit first and only then walks on to endPostion. A running skill blocks walking and new locks,
// so the cast is not broken off.
void GuaiBase::bossFenmoWalker(float dt) {
    const engine::Vec3 p = pos();
    const bool casting = _state == S::WT_Skill_1 || _state == S::WT_Skill_2;
    if (ifLockTarget) {
        engine::GameObject* t = lockHero.get();
        if (!t || !CommonSet::inScene(p)) {
            unlock();
            return;
        }
        if (t->tag() == GameData::tagShuij || t->tag() == GameData::tagFushui) {
            if (t->tag() == GameData::tagShuij && crystalLife() <= 0) unlock();
            attackTiming(dt);
            return;
        }
        if (!unitOnField(t)) {
            unlock();
            return;
        }
        const engine::Vec3 tp = t->transform()->position();
        // The box starts at the right edge and runs left over twice the range, so it lies evenly
        // around the boss: with searchRange 4.5 at x = 0 it spans 4.5 to -4.5.
        if (!CommonSet::ifInRange(tp, p + engine::Vec3{searchRange, 0, 0}, false, GameData::RangeType::juxing,
                                  2 * searchRange, searchGao)) {
            if (casting) return;
            walkTo(endPostion, dt);
            // Gives back this boss's share of the unit's focus count, held at zero or above.
            setFocus(t, std::max(0, focusOf(t) - 1));
            unlock();
            guaiDir = {1, 0, 0};
            return;
        }
        if (closeOn(p, tp)) {
            attackTiming(dt);
            return;
        }
        if (casting) return;
        // Reached only while the unit is seen but out of reach; the first skill wins when both
        // timers have run below zero.
        if (skillTimer < 0) _state = S::Skill_1;
        else if (skillTimer2 < 0) _state = S::Skill_2;
        else stepToward(tp, dt);
        return;
    }
    if (casting) return;
    if (engine::GameObject* t = getTarget()) {
        lockOn(t);
        return;
    }
    if (CommonSet::GetDistance(p, endPostion) > 0.2f) {
        walkTo(endPostion, dt);
        return;
    }
    if (luxian == 1 || luxian == 3) {
        engine::GameObject* tower = (luxian == 1 ? sington->ta1 : sington->ta2).get();
        if (!tower) {
            // With the lane's tower gone, the boss takes the middle lane, whose branch below leads
            // it to the crystal from the next frame.
            luxian = 2;
            return;
        }
        const engine::Vec3 tw = tower->transform()->position();
        // The waypoint set below lies about 0.45 from the tower, well inside this distance of 1,
        // so walking to it brings the tower into locking range.
        if (CommonSet::GetDistance(p, tw) < 1)
            lockOn(tower);
        else
            endPostion = tw + engine::Vec3{0.4f, luxian == 1 ? 0.2f : -0.2f, 0};
    } else if (luxian == 2) {
        engine::GameObject* c = crystal();
        if (!c || crystalLife() < 1) return;
        const engine::Vec3 cp = c->transform()->position();
        if (CommonSet::GetDistance(p, cp) < attackRange)
            lockOn(c);
        else
            endPostion = cp + engine::Vec3{1.4f, 0.1f, 0};
    }
}

void GuaiBase::throwSword() {
    // guaiDir points against the walking direction, so a positive x means facing left and the
    // sword starts half a unit ahead on that side.
    const bool left = guaiDir.x > 0;
    engine::GameObject* sword = placeEff2(7, pos() + (left ? engine::Vec3{-0.5f, 1, 0} : engine::Vec3{0.5f, 1, 0}));
    if (auto* j = sword ? sword->getComponent<fBossJian>() : nullptr) {
        j->speed = 7;
        j->args = getNowArgs(2);
    }
}
