/*
 * Plays a one-shot effect by counting left_ down from seconds; killing old tweens and resetting
 * the scale lets reinit restart it halfway, and start leaves an effect that is already playing
 * alone.
 */
#include "lobby/UseOnceUi.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

void UseOnceUi::reinit() {
    gameObject()->setActive(true);
    engine::Transform* t = transform();
    engine::tween::killTweensOf(t);
    t->setLocalScale({1, 1, 1});
    engine::tween::punchScale(t, {0.3f, 0.3f, 0.3f}, seconds, 10, 1);
    left_ = seconds;
}

void UseOnceUi::start() {
    if (destroyAfter && left_ <= 0) reinit();
}

void UseOnceUi::update() {
    if (left_ <= 0) return;
    left_ -= engine().time().deltaTime();
    if (left_ > 0) return;
    if (destroyAfter) engine().destroy(gameObject());
    else gameObject()->setActive(false);
}
