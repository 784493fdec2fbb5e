/*
 * Flies a shot straight along _dir until it touches a monster or leaves the area, and provides the
 * sprite set-up that the piercing shot shares.
 */
#include "heroes/juji_dan.h"

#include "battle/SpawnManager.h"
#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"

// Fills the caller's anim, turns the object to dir and returns the angle; without a skeleton it
// still turns.
float juji_dan::dress(engine::Behaviour& b, engine::Ref<engine::SkeletonAnimation>& anim, engine::Vec2 dir) {
    anim = b.getComponent<engine::SkeletonAnimation>();
    if (engine::SkeletonAnimation* a = anim.get()) a->play("Sprite", true, 0.9f);
    const float ang = CommonSet::VectorAngle360(engine::Vec3{dir.x, dir.y, 0});
    b.transform()->setRotationZ(ang);
    return ang;
}

void juji_dan::start() {
    touchDis = 0.8f;
    spm = ShotKit::spawnManager(engine());
    xuanzh = dress(*this, anim, _dir);
}

void juji_dan::update() {
    if (gameObject()->destroyRequested()) return;
    MoveByVector2d(speed, _dir);
    const engine::Vec3 p = transform()->position();
    if (!CommonSet::allInOutScene(p)) {
        engine().destroy(gameObject());
        return;
    }
    // The first listed monster within reach is hit, not the nearest: with 0.7 listed before 0.2,
    // the one at 0.7 takes it. The return keeps it to one monster.
    for (engine::GameObject* g : ShotKit::liveGuai(spm.get()))
        if (CommonSet::GetDistance(g->transform()->position(), p) < touchDis) {
            engine().destroy(gameObject());
            ShotKit::hitGuai(g, gameObject(), args);
            return;
        }
}
