/*
 * Keeps lists of the colliders and bodies registered with it, answers point and circle queries
 * over the colliders, and moves the bodies from a FixedUpdate hook. Each query scans the whole
 * collider list, filters it with counts(), and passes the hits to sorted(), which fixes their
 * order. The lists hold plain pointers that are not owned, so whatever is added must be removed
 * before it is destroyed.
 */
#include "engine/Physics2D.h"

#include <algorithm>

#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/Rigidbody2D.h"

namespace engine {

Physics2D::Physics2D(Engine& e) : engine_(e) {
    // The hook captures `this`, so this object has to stay alive for as long as the engine may run
    // it.
    engine_.addHook(Phase::FixedUpdate, 0, [this] { step(engine_.time().fixedDeltaTime()); });
}

void Physics2D::addCollider(Collider2D* c) {
    // Adding twice keeps one entry; otherwise a query would report the same collider twice.
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}
// Erasing keeps the order of the rest, and an unknown pointer is simply ignored.
void Physics2D::removeCollider(Collider2D* c) { std::erase(colliders_, c); }
void Physics2D::addBody(Rigidbody2D* b) {
    if (std::find(bodies_.begin(), bodies_.end(), b) == bodies_.end()) bodies_.push_back(b);
}
void Physics2D::removeBody(Rigidbody2D* b) { std::erase(bodies_, b); }

bool Physics2D::counts(const Collider2D* c) const {
    if (!c->isActiveAndEnabled()) return false;
    const Rigidbody2D* rb = c->attachedRigidbody();
    // A collider without a body counts as static scenery and stays in the queries.
    return !rb || rb->simulated();
}

std::vector<RaycastHit2D> Physics2D::sorted(std::vector<Collider2D*> hits, Vec2 point) const {
    // Colliders with (z, id) of (0, 5), (0, 9) and (-1, 2) come out as ids 2, 9, 5.
    std::stable_sort(hits.begin(), hits.end(), [](const Collider2D* a, const Collider2D* b) {
        const float za = a->transform()->position().z, zb = b->transform()->position().z;
        if (za != zb) return za < zb;
        return a->instanceId() > b->instanceId();
    });
    std::vector<RaycastHit2D> out;
    out.reserve(hits.size());
    // `point` is the queried position, or the circle's centre, not a place of contact.
    for (Collider2D* c : hits) out.push_back({c, c->gameObject(), c->tag(), c->name(), point});
    return out;
}

RaycastHit2D Physics2D::raycast(Vec2 worldPoint) const { return overlapPoint(worldPoint); }

RaycastHit2D Physics2D::overlapPoint(Vec2 worldPoint) const {
    auto all = overlapPointAll(worldPoint);
    // With no hit the result has a null collider and tests false.
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::overlapPointAll(Vec2 worldPoint) const {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : colliders_)
        if (counts(c) && c->overlapPoint(worldPoint)) hits.push_back(c);
    return sorted(std::move(hits), worldPoint);
}

std::vector<RaycastHit2D> Physics2D::overlapCircle(Vec2 center, float radius) const {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : colliders_)
        if (counts(c) && c->overlapCircle(center, radius)) hits.push_back(c);
    return sorted(std::move(hits), center);
}

void Physics2D::step(float dt) {
    // Integrating only writes positions, so the list cannot change meanwhile.
    for (Rigidbody2D* b : bodies_)
        if (b->simulated() && b->gameObject()->activeInHierarchy()) b->integrate(dt, gravity_);
}

}  // namespace engine
