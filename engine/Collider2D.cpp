/*
 * Answers point and circle overlap tests for box and circle colliders in world space. Colliders
 * join the physics service on waking and leave it on destruction. Shapes are computed from the
 * transform on each call, so nothing needs updating after a move.
 */
#include "engine/Collider2D.h"

#include <cmath>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Engine.h"
#include "engine/Physics2D.h"
#include "engine/Rigidbody2D.h"

namespace engine {

namespace {
// `v` turned by -deg degrees (into the shape's own axes).
Vec2 unrotate(Vec2 v, float deg) {
    // Turning (0, 1) by -90 degrees gives (1, 0).
    const float r = -deg * kDeg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

void Collider2D::awake() { engine().service<Physics2D>().addCollider(this); }

void Collider2D::onDestroy() {
    // Only looks the service up, as it may not exist during shutdown.
    if (auto* p = engine().findService<Physics2D>()) p->removeCollider(this);
}

Vec2 Collider2D::worldCenter() const { return transform()->transformPoint(Vec3(offset_)).xy(); }

Rigidbody2D* Collider2D::attachedRigidbody() const { return getComponentInParent<Rigidbody2D>(); }

Vec2 BoxCollider2D::worldHalfExtents() const {
    const Vec3 s = transform()->lossyScale();
    // A mirrored object has a negative scale; fabs keeps the extents usable: size 2 at scale -3
    // gives 3.
    return {std::fabs(size_.x * s.x) * 0.5f, std::fabs(size_.y * s.y) * 0.5f};
}

bool BoxCollider2D::overlapPoint(Vec2 world) const {
    const Vec2 h = worldHalfExtents();
    // Turning the point into the box's axes reduces the test to two comparisons. Points on the
    // edge count as inside.
    const Vec2 d = unrotate(world - worldCenter(), transform()->rotationZ());
    return std::fabs(d.x) <= h.x && std::fabs(d.y) <= h.y;
}

bool BoxCollider2D::overlapCircle(Vec2 center, float radius) const {
    const Vec2 h = worldHalfExtents();
    const Vec2 d = unrotate(center - worldCenter(), transform()->rotationZ());
    // A centre inside the box is its own nearest point, at distance 0. With half extents (1, 1)
    // and d = (2, 0) it is (1, 0), so a radius of 1 just touches.
    const Vec2 nearest{math::clamp(d.x, -h.x, h.x), math::clamp(d.y, -h.y, h.y)};
    return (d - nearest).sqrLength() <= radius * radius;
}

float CircleCollider2D::worldRadius() const {
    const Vec3 s = transform()->lossyScale();
    return radius_ * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::overlapPoint(Vec2 world) const {
    const float r = worldRadius();
    return (world - worldCenter()).sqrLength() <= r * r;
}

bool CircleCollider2D::overlapCircle(Vec2 center, float radius) const {
    const float r = worldRadius() + radius;
    return (center - worldCenter()).sqrLength() <= r * r;
}

}  // namespace engine
