/*
 * Shows a beam by moving its object towards a target while scaling and turning it to span the gap
 * back to the muzzle point. start records the beam's unstretched size, show fixes the target and
 * raises isSheing, and update moves the beam until it arrives, then resets and hides it. stretch
 * is the shared step: it works from shot_pos and the beam's current position, so both must be set
 * before it is called.
 */
#include "tutorial/devtools/TestTrans.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void TestTrans::start() {
    delt_pos = {0.95f, 1.22f, 0};
    // The beam's own length first: the stretch divides by it.
    if (engine::GameObject* beam = huozhu.get()) {
        x_scale_start = beam->transform()->localScale().x;
        if (auto* sr = beam->getComponent<engine::SpriteRenderer>()) start_length = sr->size().x;
    }
    resetPos();
    if (engine::GameObject* beam = huozhu.get()) beam->setActive(false);
}

void TestTrans::stretch(float zScale) {
    engine::GameObject* beam = huozhu.get();
    // A length of 0, as when the beam has no sprite renderer, would make the division below fail.
    if (!beam || start_length <= 0) return;
    engine::Transform* t = beam->transform();
    const engine::Vec3 d = t->position() - shot_pos;
    now_length = std::sqrt(d.x * d.x + d.y * d.y);
    // With an own length of 2, a starting scale of 1 and a beam 3 across and 4 up from shot_pos,
    // the distance is 5 and the x scale -2.5. The angle is then about 53.13 degrees, applied as
    // -53.13.
    t->setLocalScale({-now_length / start_length * x_scale_start, 2, zScale});
    result = std::atan2(std::abs(d.y), d.x) * 180.0f / 3.14159265f;  // from the +x axis, unsigned
    t->setRotationZ(-result);
}

void TestTrans::resetPos() {
    shot_pos = transform()->position() + delt_pos;
    if (engine::GameObject* ball = startqiu.get()) ball->transform()->setPosition(shot_pos);
    // The beam is set off from the muzzle point by its own length, so stretch finds a distance
    // above 0 and starts near the original scale.
    if (engine::GameObject* beam = huozhu.get()) beam->transform()->setPosition(shot_pos - engine::Vec3{0.5f, start_length, 0});
    stretch(1);
}

void TestTrans::show() {
    sped_per = 1;
    isSheing = true;
    engine::GameObject* beam = huozhu.get();
    if (beam) beam->setActive(true);
    shexian_len = 4;
    // The target is taken before resetPos moves the beam, so it is relative to where the beam
    // stood when show was called.
    if (beam) goDir = beam->transform()->position() + engine::Vec3{4, 0.5f, 0};
    resetPos();
}

void TestTrans::MoveToPoint2D(float spe, float deltaTime, engine::Vec3 thisPos) {
    engine::Transform* t = transform();
    engine::Vec3 p = t->localPosition();
    const engine::Vec3 d{thisPos.x - p.x, thisPos.y - p.y, 0};
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    const float step = spe * deltaTime;
    // Snaps to the target when one step would reach or pass it; the zero test also keeps the
    // division below from running on a length of 0.
    if (len <= step || len <= 0) p = {thisPos.x, thisPos.y, 0};
    else p = {p.x + d.x / len * step, p.y + d.y / len * step, 0};
    t->setLocalPosition(p);
}

void TestTrans::update() {
    if (!isSheing) return;
    engine::GameObject* beam = huozhu.get();
    if (!beam) return;
    // Read every frame so that the near end of the beam follows a moving muzzle.
    if (engine::GameObject* m = zui.get()) shot_pos = m->transform()->position();
    const float dt = engine().time().deltaTime();
    engine::Transform* t = beam->transform();
    const engine::Vec3 p = t->position();
    const engine::Vec3 d{goDir.x - p.x, goDir.y - p.y, 0};
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    const float step = kTipSpeed * dt;
    // The last step lands exactly on the target, so the arrival test below can use a tiny
    // tolerance, 1e-5 units as a distance. The beam's own z is kept.
    t->setPosition(len <= step ? engine::Vec3{goDir.x, goDir.y, p.z}
                               : engine::Vec3{p.x + d.x / len * step, p.y + d.y / len * step, p.z});
    stretch(2);
    const engine::Vec3 rest = goDir - t->position();
    if (rest.x * rest.x + rest.y * rest.y < 1e-10f) {
        isSheing = false;
        resetPos();
        beam->setActive(false);
    }
}
