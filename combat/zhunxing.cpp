/*
 * Copies the position of the target's anchor every frame, and stays where it last was if the
 * target, its GuaiBase or the anchor is missing.
 */
#include "combat/zhunxing.h"

#include "combat/GuaiBase.h"
#include "engine/Engine.h"

void zhunxing::start() { pos = transform()->position(); }

void zhunxing::update() {
    if (gameObject()->destroyRequested()) return;
    timer += float(engine().time().deltaTime());
    // Checked before the target lookup, so a mark without a target still expires.
    if (timer > 1.1f) {
        engine().destroy(gameObject());
        return;
    }
    engine::GameObject* tar = lockTar.get();
    if (!tar) return;
    GuaiBase* g = tar->getComponent<GuaiBase>();
    engine::GameObject* anchor = g ? g->guadian.get() : nullptr;
    if (!anchor) return;
    const engine::Vec3 a = anchor->transform()->position();
    // Only x and y follow the anchor; z is held at -2.
    pos = {a.x, a.y, -2};
    transform()->setPosition(pos);
}
