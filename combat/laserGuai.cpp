/*
 * Adds up frame time until it passes 0.6 s, then switches on both beam parts and starts the
 * routine that destroys the object.
 */
#include "combat/laserGuai.h"

#include "engine/Engine.h"

void laserGuai::update() {
    timer += float(engine().time().deltaTime());
    if (timer <= 0.6f) return;
    // Far below zero, the timer cannot pass 0.6 again while the 0.5 s removal is pending, so the
    // routine starts once.
    timer = -100;
    if (engine::GameObject* m = mid.get()) m->setActive(true);
    if (engine::GameObject* h = head.get()) h->setActive(true);
    startRoutine(delayDestroy(0.5f));
}

engine::Routine laserGuai::delayDestroy(float t) {
    co_await engine::wait::seconds(t);
    engine().destroy(gameObject());
}
