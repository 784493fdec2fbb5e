/*
 * Moves along a fixed course, then gathers the hits of the frame before asking for its own
 * destruction. Its speed and direction are supplied from outside.
 */
#include "combat/dan_danmu.h"

#include <cstdio>

#include "battle/SpawnManager.h"
#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "engine/Log.h"

void dan_danmu::start() {
    sm = ShotKit::spawnManager(engine());
    xuanzh = ShotKit::faceOnce(transform(), {1, 0}, _dir);
}

void dan_danmu::MoveByVector2d(float speedNow, engine::Vec2 dir) {
    ShotKit::moveStraight(transform(), speedNow, dir, float(engine().time().deltaTime()));
}

void dan_danmu::update() {
    // Should update run again after the destruction request, this keeps a spent shot from moving
    // and hitting twice.
    if (gameObject()->destroyRequested()) return;
    MoveByVector2d(speed, _dir);
    const engine::Vec3 p = transform()->position();
    // Destruction waits until the crystal and all units are tested; stopping at the first hit
    // would spare a second unit standing equally close.
    bool hit = false;
    if (engine::GameObject* cry = ShotKit::crystal(engine());
        cry && CommonSet::GetDistance(cry->transform()->position(), p) < touchDis) {
        ShotKit::hitUnit(cry, gameObject(), args);
        hit = true;
    }
    for (engine::GameObject* u : ShotKit::onlineUnits(sm.get()))
        if (CommonSet::GetDistance(u->transform()->position(), p) < touchDis) {
            ShotKit::hitUnit(u, gameObject(), args);
            hit = true;
        }
    if (hit) {
        engine().destroy(gameObject());
        return;
    }
    if (!CommonSet::allInScene(p)) {
        char dir[64];
        // snprintf cuts the text to the buffer, so extreme values can only shorten the log line.
        std::snprintf(dir, sizeof dir, "(%.1f, %.1f)", double(_dir.x), double(_dir.y));
        engine::log::debug(std::string("danmu destroy") + dir);
        engine().destroy(gameObject());
    }
}
