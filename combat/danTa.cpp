/*
 * Overwrites any earlier speed with 6 at start; flight and hits come from StraightShot.
 */
#include "combat/danTa.h"

#include "battle/SpawnManager.h"
#include "combat/ShotKit.h"
#include "engine/Engine.h"

void danTa::start() {
    speed = 6;
    spm = ShotKit::spawnManager(engine());
    xuanzh = ShotKit::faceOnce(transform(), {0, -1}, _dir);
}
