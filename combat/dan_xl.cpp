#include "combat/dan_xl.h"

#include "battle/SpawnManager.h"
#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"

void dan_xl::start() {
    speed = 4;
    spm = ShotKit::spawnManager(engine());
    xuanzh = ShotKit::faceOnce(transform(), {1, 0}, _dir);
}

void dan_xl::MoveByVector2d(float speedNow, engine::Vec2 dir) {
    ShotKit::moveStraight(transform(), speedNow, dir, float(engine().time().deltaTime()));
}

void dan_xl::update() {
    if (gameObject()->destroyRequested()) return;
    MoveByVector2d(speed, _dir);
    const engine::Vec3 p = transform()->position();
    for (engine::GameObject* g : ShotKit::liveGuai(spm.get()))
        if (CommonSet::GetDistance(g->transform()->position(), p) < touchDis) {
            ShotKit::hitGuai(g, gameObject(), args);
            engine().destroy(gameObject());
            return;
        }
    if (!CommonSet::allInScene(p)) engine().destroy(gameObject());
}
