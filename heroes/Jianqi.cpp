// Horizontal blade: flies, hits each monster once, leaves the play area.
#include "heroes/Jianqi.h"

#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "engine/Rigidbody2D.h"

void Jianqi::update() {
    if (engine::Rigidbody2D* b = body.get()) b->setVelocity({-speed, b->velocity().y});
    hitNewGuai();
    if (!CommonSet::allInOutScene(transform()->position())) engine().destroy(gameObject());
}
