#pragma once
// 2D point queries and rigid-body stepping for one engine.
//
// Overlaps are resolved by one fixed rule: the collider nearest to the viewer
// first (smallest world z; the camera looks along +z), then the latest created.
// Only active, enabled colliders count (triggers included); colliders whose
// rigid body is not simulated are skipped.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Engine;
class Collider2D;
class GameObject;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    GameObject* gameObject = nullptr;
    std::string tag;
    std::string name;
    Vec2 point;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    explicit Physics2D(Engine& e);
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The collider containing the point (a ray cast at a world point).
    RaycastHit2D raycast(Vec2 worldPoint) const;
    RaycastHit2D overlapPoint(Vec2 worldPoint) const;
    // Every collider containing the point, by the overlap rule.
    std::vector<RaycastHit2D> overlapPointAll(Vec2 worldPoint) const;
    // Every collider touching the circle, by the overlap rule.
    std::vector<RaycastHit2D> overlapCircle(Vec2 center, float radius) const;

    // Moves simulated bodies by one fixed step (the engine calls it in FixedUpdate).
    void step(float dt);

    float gravity() const { return gravity_; }
    void setGravity(float g) { gravity_ = g; }

    void addCollider(Collider2D* c);
    void removeCollider(Collider2D* c);
    void addBody(Rigidbody2D* b);
    void removeBody(Rigidbody2D* b);

private:
    bool counts(const Collider2D* c) const;
    std::vector<RaycastHit2D> sorted(std::vector<Collider2D*> hits, Vec2 point) const;

    Engine& engine_;
    std::vector<Collider2D*> colliders_;  // creation order
    std::vector<Rigidbody2D*> bodies_;    // creation order
    float gravity_ = -9.81f;
};

}  // namespace engine
