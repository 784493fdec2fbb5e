/*
 * Registers the body with Physics2D for its lifetime and advances its transform by one fixed step
 * at a time.
 */
#include "engine/Rigidbody2D.h"

#include "engine/Engine.h"
#include "engine/Physics2D.h"

namespace engine {

void Rigidbody2D::awake() { engine().service<Physics2D>().addBody(this); }

void Rigidbody2D::onDestroy() {
    if (auto* p = engine().findService<Physics2D>()) p->removeBody(this);
}

Vec2 Rigidbody2D::position() const { return transform()->position().xy(); }

void Rigidbody2D::integrate(float dt, float gravity) {
    Transform* t = transform();
    // Comes before the type check, so a requested move also shifts a Static body. Gravity is
    // skipped for that step too.
    if (pendingMove_) {
        const Vec3 p = t->position();
        t->setPosition({pendingMove_->x, pendingMove_->y, p.z});
        pendingMove_.reset();
        return;
    }
    if (type_ == RigidbodyType2D::Static) return;
    // Velocity changes before position, so this step already moves with the new speed: from rest,
    // gravity -10, scale 1 and dt 0.1 give velocity -1 and a move of -0.1.
    if (type_ == RigidbodyType2D::Dynamic) velocity_.y += gravity * gravityScale_ * dt;
    if (velocity_.x == 0 && velocity_.y == 0) return;
    const Vec3 p = t->position();
    t->setPosition({p.x + velocity_.x * dt, p.y + velocity_.y * dt, p.z});
}

}  // namespace engine
