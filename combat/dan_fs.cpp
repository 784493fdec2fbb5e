/*
 * The base class chases with a randomly drawn turn value; once chase returns the target, the shot
 * hits and destroys itself.
 */
#include "combat/dan_fs.h"

#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"

void dan_fs::start() { startChase(6.2f, float(CommonSet::getRandInt(5, 11))); }

void dan_fs::update() {
    if (engine::GameObject* t = chase({10, 11, 0.5f, true})) {
        ShotKit::hitGuai(t, gameObject(), args);
        engine().destroy(gameObject());
    }
}
