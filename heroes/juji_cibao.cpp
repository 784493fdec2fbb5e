/*
 * Counts up to herTime, then blasts once around its own position and removes itself.
 */
#include "heroes/juji_cibao.h"

#include "combat/ShotKit.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"

void juji_cibao::start() {
    if (auto* a = getComponent<engine::SkeletonAnimation>()) a->play("Sprite", true, 1);
    timer = 0;
    herTime = 10;
}

void juji_cibao::update() {
    timer += static_cast<float>(engine().time().deltaTime());
    if (timer > herTime) {
        timer = 0;
        show_cibao();
    }
}

void juji_cibao::show_cibao() {
    // A second call in the same frame does nothing, so the damage is dealt once.
    if (gameObject()->destroyRequested()) return;
    ShotKit::blast(engine(), transform()->position(), 4, nullptr, args);
    engine().destroy(gameObject());
}
