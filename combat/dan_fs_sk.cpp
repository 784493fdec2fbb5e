/*
 * The turn value is drawn as 10 to 17 and then signed, so successive shots can curve to either
 * side.
 */
#include "combat/dan_fs_sk.h"

#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"

void dan_fs_sk::start() { startChase(9.2f, float(ShotKit::randSign() * CommonSet::getRandInt(10, 18))); }

void dan_fs_sk::update() {
    if (engine::GameObject* t = chase({10, 11, 0.5f, true})) {
        ShotKit::hitGuai(t, gameObject(), args);
        engine().destroy(gameObject());
    }
}
