/*
 * Starts the clip without looping and destroys the object once it stops; an object without the
 * animation component goes at its first update.
 */
#include "combat/UseOnceEff.h"

#include "engine/Engine.h"

void UseOnceEff::start() {
    anim = getComponent<engine::SkeletonAnimation>();
    if (engine::SkeletonAnimation* a = anim.get()) a->play("Sprite", false);
}

void UseOnceEff::update() {
    if (gameObject()->destroyRequested()) return;
    engine::SkeletonAnimation* a = anim.get();
    if (!a || !a->isPlaying()) engine().destroy(gameObject());
}
