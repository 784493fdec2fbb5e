/*
 * Hides the object rather than destroying it, so the same object can be shown again; reinit looks
 * the animation up itself if start has not.
 */
#include "combat/UseOnceNew.h"

#include "engine/Engine.h"

void UseOnceNew::start() {
    anim = getComponent<engine::SkeletonAnimation>();
    reinit();
}

void UseOnceNew::reinit() {
    if (!anim) anim = getComponent<engine::SkeletonAnimation>();
    if (engine::SkeletonAnimation* a = anim.get()) a->play("Sprite", false);
}

void UseOnceNew::update() {
    engine::SkeletonAnimation* a = anim.get();
    if (!a || !a->isPlaying()) gameObject()->setActive(false);
}
