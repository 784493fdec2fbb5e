// The pointing hand's back-and-forth glide.
#include "tutorial/shoumove.h"

#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "tutorial/QuanScale.h"

void shoumove::start() {
    rt = engine::RectTransform::of(gameObject());
    pos = transform()->localPosition();
    stpos = pos;
}

void shoumove::update() {
    const float dt = teachFrameTime(*this, realClock);
    pos.x += dir.x * dt * speed * 10;
    pos.y += dir.y * dt * speed * 10;
    pos.z = 0;
    transform()->setLocalPosition({pos.x, pos.y, 0});
    // Distance counts from the last turn, not from base_, so a long frame's overshoot shifts where
    // the next leg ends.
    if ((engine::Vec2{pos.x, pos.y} - engine::Vec2{stpos.x, stpos.y}).length() > dis) {
        stpos = pos;
        dir = dir * -1.0f;
    }
}

// Changes only the fields; the transform follows at the next update().
void shoumove::resetPos() {
    pos.x += 150;
    stpos = pos;
}

void shoumove::settle(engine::Vec3 base) {
    // Small shifts (the ring's pulse) keep the glide going.
    const engine::Vec2 b{base.x, base.y};
    const engine::Vec2 was{base_.x, base_.y};
    // An early return leaves base_ alone, so slow drift adds up until it reaches 8. With dis 20, a
    // hand over 22 units away, as after resetPos(), restarts.
    if (placed_ && (b - was).length() < 8 && (engine::Vec2{pos.x, pos.y} - was).length() <= dis + 2) return;
    placed_ = true;
    base_ = base;
    pos = base;
    stpos = base;
    transform()->setLocalPosition(base);
}
