/*
 * Destroys its object once it has been updating for over two seconds.
 */
#include "combat/ShiDrop.h"

#include "engine/Engine.h"

void ShiDrop::update() {
    if (gameObject()->destroyRequested()) return;
    timer += float(engine().time().deltaTime());
    if (timer > 2.0f) engine().destroy(gameObject());
}
