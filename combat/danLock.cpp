/*
 * The base class steers; a non-null result from chase means arrival, upon which the shot hits and
 * destroys itself.
 */
#include "combat/danLock.h"

#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"

void danLock::start() { startChase(6.2f, float(CommonSet::getRandInt(5, 11))); }

void danLock::update() {
    if (engine::GameObject* t = chase({5, 15, 0.5f, false})) {
        ShotKit::hitUnit(t, gameObject(), args);
        engine().destroy(gameObject());
    }
}
