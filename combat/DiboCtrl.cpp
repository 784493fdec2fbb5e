/*
 * Drives a wave forward each frame, hits the live monsters that come within reach, and removes the
 * wave once it leaves the scene. The start adds the turn toward the target to any turn already
 * made, and sets speed and reach itself, replacing earlier values.
 */
#include "combat/DiboCtrl.h"

#include <algorithm>

#include "battle/SpawnManager.h"
#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"

void DiboCtrl::initSet(float angle) {
    circleAngle = angle;
    transform()->rotateZ(angle);
}

void DiboCtrl::start() {
    moveSpeed = 15;
    touchDis = 1;
    spm = ShotKit::spawnManager(engine());
    if (engine::GameObject* t = targetObj.get())
        transform()->rotateZ(CommonSet::getAngle(transform()->position(), t->transform()->position()));
}

void DiboCtrl::update() {
    if (gameObject()->destroyRequested()) return;
    const float dt = float(engine().time().deltaTime());
    transform()->translate(transform()->right() * (moveSpeed * dt));
    const engine::Vec3 p = transform()->position();
    for (engine::GameObject* g : ShotKit::liveGuai(spm.get())) {
        if (std::find(guaiIDList.begin(), guaiIDList.end(), g->instanceId()) != guaiIDList.end()) continue;
        if (CommonSet::GetDistance(g->transform()->position(), p) < touchDis) {
            // The id is kept because the wave stays within reach for several frames; without it
            // each frame would hit again.
            guaiIDList.push_back(g->instanceId());
            ShotKit::hitGuai(g, gameObject(), args);
        }
    }
    if (!CommonSet::allInScene(p)) engine().destroy(gameObject());
}
