/*
 * Sets the body's horizontal velocity to the left again on every physics step, using the body and
 * speed that awake prepared.
 */
#include "tutorial/devtools/EnemyMove.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Rigidbody2D.h"

void EnemyMove::awake() {
    body = getComponent<engine::Rigidbody2D>();
    speed = 1.1f;
    engine::log::debug(gameObject()->name());
}

void EnemyMove::fixedUpdate() {
    // The vertical velocity is passed through unchanged, so falling is not cancelled by the walk.
    if (engine::Rigidbody2D* b = body.get()) b->setVelocity({-speed, b->velocity().y});
}

void EnemyMove::KeyboardControl() {
    if (engine::Rigidbody2D* b = body.get())
        b->setVelocity({speed * engine().service<engine::Input>().getAxis("Horizontal"), b->velocity().y});
}
