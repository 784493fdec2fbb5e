/*
 * Moves a piercing shot along _dir each frame and hits what it newly touches.
 */
#include "heroes/juji_chuan.h"

#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"
#include "heroes/juji_dan.h"

void juji_chuan::start() {
    HitOnce::start();
    guaiIDList.clear();
    touchDis = 0.9f;
    // _dir must be set before start(), which turns the sprite to it once.
    xuanzh = juji_dan::dress(*this, anim, _dir);
}

void juji_chuan::MoveByVector2d(float sped, engine::Vec2 dir) {
    ShotKit::moveStraight(transform(), sped, dir, float(engine().time().deltaTime()));
}

void juji_chuan::update() {
    if (gameObject()->destroyRequested()) return;
    MoveByVector2d(speed, _dir);
    // Leaving is tested before hitting, so a shot outside the scene hurts nothing.
    if (!CommonSet::allInScene(transform()->position())) {
        engine().destroy(gameObject());
        return;
    }
    hitNewGuai();
}
