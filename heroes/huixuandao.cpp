// The spinning blade.
#include "heroes/huixuandao.h"

#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "engine/Rigidbody2D.h"

void huixuandao::awake() {
    // The base runs first so that the reach set below is the one that stays.
    HitOnce::awake();
    touchDis = 0.9f;
}

void huixuandao::start() {
    HitOnce::start();
    goLength = 7.5f;
}

void huixuandao::update() {
    if (engine::Rigidbody2D* b = body.get()) b->setVelocity({-speed, b->velocity().y});
    // Hits come before the leaving test, so the blade can still hurt a monster in its last frame.
    hitNewGuai();
    const engine::Vec3 p = transform()->position();
    if (!CommonSet::allInScene(p) || CommonSet::GetDistance(p, startPos) > goLength) engine().destroy(gameObject());
}
