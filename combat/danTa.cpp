#include "combat/danTa.h"

#include "battle/SpawnManager.h"
#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"

void danTa::start() {
    speed = 6;
    spm = ShotKit::spawnManager(engine());
    xuanzh = ShotKit::faceOnce(transform(), {0, -1}, _dir);
}

void danTa::MoveByVector2d(float speedNow, engine::Vec2 dir) {
    ShotKit::moveStraight(transform(), speedNow, dir, float(engine().time().deltaTime()));
}

void danTa::update() {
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
