#pragma once
// Base of the 2D colliders used by point queries. Shapes follow the
// transform: position, z rotation and scale.
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Behaviour {
public:
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o) { offset_ = o; }
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool t) { isTrigger_ = t; }

    // World centre of the shape (transform point of the offset).
    Vec2 worldCenter() const;
    virtual bool overlapPoint(Vec2 world) const = 0;
    virtual bool overlapCircle(Vec2 center, float radius) const = 0;
    // The body on this object or a parent, if any.
    Rigidbody2D* attachedRigidbody() const;

protected:
    void awake() override;
    void onDestroy() override;

private:
    Vec2 offset_{};
    bool isTrigger_ = false;
};

}  // namespace engine
