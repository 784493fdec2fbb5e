/*
 * Moves the shot first and then tests the monsters from its new position, so a hit near the edge
 * counts before the scene check can remove it.
 */
#include "combat/StraightShot.h"

#include "battle/SpawnManager.h"
#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"

void StraightShot::MoveByVector2d(float speedNow, engine::Vec2 dir) {
    ShotKit::moveStraight(transform(), speedNow, dir, float(engine().time().deltaTime()));
}

void StraightShot::update() {
    // A shot already marked for removal must not move or hit again.
    if (gameObject()->destroyRequested()) return;
    MoveByVector2d(speed, _dir);
    const engine::Vec3 p = transform()->position();
    for (engine::GameObject* g : ShotKit::liveGuai(spm.get()))
        if (CommonSet::GetDistance(g->transform()->position(), p) < touchDis) {
            ShotKit::hitGuai(g, gameObject(), args);
            engine().destroy(gameObject());
            // Leaving here limits the shot to one monster.
            return;
        }
    if (!CommonSet::allInScene(p)) engine().destroy(gameObject());
}
