/*
 * start leaves speed and _dir alone, so values given through initSet beforehand survive it;
 * StraightShot does the rest.
 */
#include "combat/dan_gong.h"

#include "battle/SpawnManager.h"
#include "combat/ShotKit.h"
#include "engine/Engine.h"

void dan_gong::start() {
    spm = ShotKit::spawnManager(engine());
}

void dan_gong::initSet(float speedNow, float dirX, float dirY, std::shared_ptr<AttackEventArgs> record) {
    speed = speedNow;
    _dir = {dirX, dirY};
    args = std::move(record);
}
