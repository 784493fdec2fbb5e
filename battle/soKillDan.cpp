// Kill shot of the crystal.
#include "battle/soKillDan.h"

#include "battle/SpawnManager.h"
#include "combat/EneBeDam.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"
#include "engine/Transform.h"

void soKillDan::start() {
    spm = engine::tagged<SpawnManager>(engine(), GameData::tagSpwan);
    moveSpeed = 15;
    touchDis = 1;
    // The heading is taken once, here; update never turns the shot again.
    if (auto* t = targetObj.get()) {
        destination = t->transform()->position();
        startAngl = CommonSet::getAngle(transform()->position(), destination);
        transform()->setRotationZ(startAngl);
    }
    step = 1;
}

void soKillDan::update() {
    if (gameObject()->destroyRequested()) return;
    if (step == 1) {
        // right() follows the rotation about z, so the angle set in start is also the flight
        // direction. At speed 15 a 1/60 s frame moves the shot 0.25 units.
        transform()->translate(transform()->right() * (moveSpeed * engine().time().deltaTime()));
        auto* t = targetObj.get();
        if (!t) {
            engine().destroy(gameObject());
            return;
        }
        // Reach is measured to where the target is now, not to destination. A target that walked
        // off the line is missed, and the shot flies on until it leaves the scene.
        if (CommonSet::GetDistance(transform()->position(), t->transform()->position()) < touchDis) {
            hit(t);
            step = 0;
            engine().destroy(gameObject());
            return;
        }
    }
    if (!CommonSet::allInScene(transform()->position())) engine().destroy(gameObject());
}

void soKillDan::initSet(float angle) {
    circleAngle = angle;
    transform()->setRotationZ(angle);
}

void soKillDan::hit(engine::GameObject* guai) {
    if (auto* d = guai->getComponent<EneBeDam>(); d && args) d->eneBeDam(gameObject(), args);
}
