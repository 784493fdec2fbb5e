/*
 * Moves an object along a hop by integrating a speed that a constant negative acceleration turns
 * from rising to falling. Arming a hop stores the current position as the reference height and
 * sets state to 1; update then moves the object each frame until a height test sets state back to
 * 0.
 */
#include "tutorial/devtools/Dandao.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void Dandao::start() {
    lastPos = transform()->position();
    state = 1;
    jitui_xt(false);
}

// With no rotation the hop climbs at first at about 88.4 * sin(80°) * 0.1 = 8.7 units a second and
// drifts sideways at 2.6. The climb ends after about 88.4 / 500 = 0.18 s.
void Dandao::jitui_xt(bool dir) {
    angl = 80;
    moveSpeed = 88.4f;
    xSpeed = dir ? 26.0f : -26.0f;
    speed_a = -500;
    jitui_per = 0.1f;
    timeD = 0;
    lastPos = transform()->position();
    state = 1;
    moveSpeed_set = 26;
    speed_a_set = -500;
}

void Dandao::update() {
    if (state != 1 && state != 2) return;
    const float dt = engine().time().deltaTime();
    engine::Transform* t = transform();
    moveSpeed += speed_a * dt;
    const float y = t->position().y;
    if (state == 1 && y < lastPos.y - 0.05f) {
        moveSpeed = xSpeed = ySpeed = speed_a = 0;
        t->translate({0, 0.06f, 0});
        jitui_xt(false);
        // Has to follow jitui_xt, which sets state to 1 and would otherwise start the next hop at
        // once. The call above is there to restore the speeds and take the lifted position as the
        // new reference.
        state = 0;
        return;
    }
    if (state == 2 && (y > lastPos.y + 0.04f || y < lastPos.y - 1)) {
        moveSpeed = xSpeed = ySpeed = speed_a = 0;
        state = 0;
        return;
    }
    timeD += dt;
    constexpr float kRad = 3.14159265f / 180.0f;
    ySpeed = moveSpeed * std::sin((t->rotationZ() + angl) * kRad);
    t->translate({xSpeed * dt * jitui_per, jitui_per * ySpeed * dt, 0});
}

void Dandao::MoveByVector2d2(float sped, engine::Vec3 dir) {
    const float dt = engine().time().deltaTime();
    transform()->translate(dir * (sped * dt * 0));
}

void Dandao::doByEndType() {
    if (endType == 0) engine().destroy(gameObject());
}
