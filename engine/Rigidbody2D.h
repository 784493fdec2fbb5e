#pragma once
// A 2D body moved by the fixed step: position += velocity × fixed step.
// Gravity is off by default (gravityScale 0): the field is seen from above.
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class RigidbodyType2D : std::uint8_t { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    RigidbodyType2D bodyType() const { return type_; }
    void setBodyType(RigidbodyType2D t) { type_ = t; }
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float g) { gravityScale_ = g; }
    // A body that is not simulated neither moves nor is hit by queries.
    bool simulated() const { return simulated_; }
    void setSimulated(bool s) { simulated_ = s; }

    Vec2 position() const;
    // Puts the body at `p` (z kept) at the next fixed step; that step skips velocity.
    void movePosition(Vec2 p) { pendingMove_ = p; }

    // One fixed step of `dt` seconds (called by Physics2D).
    void integrate(float dt, float gravity);

protected:
    void awake() override;
    void onDestroy() override;

private:
    Vec2 velocity_{};
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 0;
    bool simulated_ = true;
    std::optional<Vec2> pendingMove_;
};

}  // namespace engine
