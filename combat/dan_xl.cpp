/*
 * Overwrites any earlier speed with 4 at start; StraightShot handles flight and hits.
 */
#include "combat/dan_xl.h"

#include "battle/SpawnManager.h"
#include "combat/ShotKit.h"
#include "engine/Engine.h"

void dan_xl::start() {
    speed = 4;
    spm = ShotKit::spawnManager(engine());
    xuanzh = ShotKit::faceOnce(transform(), {1, 0}, _dir);
}
