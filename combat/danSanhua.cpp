/*
 * Runs one coroutine that waits, then spawns the shots and registers each with SingtonData.
 */
#include "combat/danSanhua.h"

#include "combat/EffectManager.h"
#include "combat/ShotKit.h"
#include "combat/dan_fengmo.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"

void danSanhua::start() { startRoutine(delayShot()); }

engine::Routine danSanhua::delayShot() {
    // args is read only after this wait, so the spawner can still set it once the bomb exists, as
    // danShao does.
    co_await engine::wait::seconds(0.2);
    EffectManager* em = ShotKit::effects(engine());
    if (!em) co_return;
    engine::Vec3 at = transform()->position();
    at.z -= 2;
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* shot = em->getEff2(25);
        if (!shot) continue;
        shot->transform()->setPosition(at);
        if (dan_fengmo* d = shot->getComponent<dan_fengmo>()) {
            d->speed = 3;
            // Steps of 45 degrees close the circle: 0, 45 and so on up to 315 for i = 7.
            d->_dir = CommonSet::AngleToDir(float(i * 45));
            d->args = args;
        }
        SingtonData::getInstance()->addDanG(shot);
    }
}
