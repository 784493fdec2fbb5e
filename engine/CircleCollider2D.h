#pragma once
// Circle collider; the radius scales with the larger of the x and y scales.
#include "engine/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; }

    float worldRadius() const;
    bool overlapPoint(Vec2 world) const override;
    bool overlapCircle(Vec2 center, float radius) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
