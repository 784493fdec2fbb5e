/*
 * Adds up frame time and requests removal once, since later updates return early.
 */
#include "combat/zhunxing2.h"

#include "engine/Engine.h"

void zhunxing2::update() {
    if (gameObject()->destroyRequested()) return;
    timer += float(engine().time().deltaTime());
    if (timer > 3.7f) engine().destroy(gameObject());
}
