/*
 * Rolls sideways at a steady speed and strikes the monsters in a box around it, passing each
 * through firstHit before the card damage is dealt.
 */
#include "combat/csk_gunmu.h"

#include "combat/EneBeDam.h"
#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "engine/Engine.h"
#include "engine/Rigidbody2D.h"

void csk_gunmu::start() {
    HitOnce::start();
    args = CommonSet::GetCardEvent(14, 1, 200, 1, transform()->position());
    speed = 5;
}

void csk_gunmu::update() {
    if (gameObject()->destroyRequested()) return;
    // Set again every frame to hold the sideways speed, while the vertical speed is left to
    // physics.
    if (engine::Rigidbody2D* b = body.get()) b->setVelocity({speed, b->velocity().y});
    const engine::Vec3 me = transform()->position();
    for (engine::GameObject* g : ShotKit::liveGuai(sm.get())) {
        if (!CommonSet::ifInRange(g->transform()->position(), me, true, GameData::RangeType::juxing, 1.1f, 2))
            continue;
        // Asked only after the range test, so monsters out of reach do not use up their hit.
        if (!firstHit(g)) continue;
        if (auto* d = g->getComponent<EneBeDam>()) d->eneBeDamCard(gameObject(), args);
    }
    if (!CommonSet::allInScene(me)) engine().destroy(gameObject());
}
