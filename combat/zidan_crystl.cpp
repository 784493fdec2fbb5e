/*
 * Runs the inherited chase each frame; when that returns a target, the hit is delivered first and
 * the shot destroyed after it.
 */
#include "combat/zidan_crystl.h"

#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"

void zidan_crystl::start() { startChase(7.2f, float(CommonSet::getRandInt(10, 18))); }

void zidan_crystl::update() {
    if (engine::GameObject* t = chase({10, 11, 0.5f, false})) {
        ShotKit::hitGuai(t, gameObject(), args);
        engine().destroy(gameObject());
    }
}
