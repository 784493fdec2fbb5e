#pragma once
// Rectangle collider: `size` in local units, scaled and rotated with the transform.
#include "engine/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }

    // Half extents in world units (after scale).
    Vec2 worldHalfExtents() const;
    bool overlapPoint(Vec2 world) const override;
    bool overlapCircle(Vec2 center, float radius) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
