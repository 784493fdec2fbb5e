/*
 * Each frame picks one action in a fixed order: finish dying, fly, deal with the locked hero, look
 * for a hero to lock, and last walk to the end point or strike there. Each lock adds one to the
 * knight's focus count and each release takes it back.
 */
#include "combat/RenmaAMove.h"

#include "core/HeroTags.h"
#include "engine/Engine.h"

// The offset 1.5 - 1.1 puts the circle's rightmost point 1.5 to the right of the crystal.
RenmaAMove::RenmaAMove()
    : MoverFighter({1.8f, 1.1f, 1.5f - 1.1f, -1.3f, 1.1f, 9, 29, 4, 28, 7, 26, "待机",
                    {22, 44, -600, -600, 0.14f}, {30, 46, -255, -500, 0.4f}}) {
    sj = this;
}

void RenmaAMove::walkOn(engine::Vec3 goal, float dt) {
    // State 2 means the walk clip already runs; setting 1 again would restart it every frame.
    if (state != 2) state = 1;
    walkTo(goal, dt);
}

void RenmaAMove::update() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    if (!frameHead()) return;
    // Must precede walking and attacking, which could overwrite a pending death state.
    stateStep();
    if (dead) return;
    if (isFlying) {
        flight(dt);
        return;
    }
    const engine::Vec3 p = transform()->position();
    if (ifLockTarget) {
        engine::GameObject* hero = lockHero.get();
        // A vanished hero counts as out of range, so the release branch runs and the null pointer
        // is not followed.
        const float d = hero ? GetDistance(p, hero->transform()->position()) : 1e9f;
        if (hero) guaiDir = p - hero->transform()->position();
        if (d >= searchRange) {
            addFocus(-1);
            lockHero = nullptr;
            ifLockTarget = false;
            guaiDir = {1, 0, 0};
            walkOn(endPostion, dt);
        } else if (d > attackRange) {
            walkOn(hero->transform()->position(), dt);
        } else {
            attackTimer(dt);
        }
        return;
    }
    engine::GameObject* hero = qsObj.get();
    if (!hero) {
        qsObj = engine().findWithTag(heroTag);
        hero = qsObj.get();
    }
    if (hero && GetDistance(p, hero->transform()->position()) < searchRange) {
        if (hero->tag() == GameData::heroTagQishi && focusOf(hero) < 3) {
            lockHero = hero;
            ifLockTarget = true;
            addFocus(1);
        } else if (GetDistance(p, endPostion) > 0) {
            walkOn(endPostion, dt);
        } else {
            state = 0;
        }
        return;
    }
    if (GetDistance(p, endPostion) > 0.1f)
        walkOn(endPostion, dt);
    else
        attackTimer(dt);
}
