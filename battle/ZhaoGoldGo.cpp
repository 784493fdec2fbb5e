// The hop of a kill coin before its flight.
#include "battle/ZhaoGoldGo.h"

#include <cmath>
#include <numbers>

#include "battle/GoldFly.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

// Moves a coin by integrating a falling speed each frame, as a small state machine that update
// drives. State 1 is the first arc and ends just below lastPos; state 2 is the short rebound;
// state 0 is rest, where handOver runs on the next update. resetHop loads the same launch values
// for both arcs, and jitui_xt starts the whole run again from where the coin stands.
void ZhaoGoldGo::resetHop() {
    angl = 80;
    moveSpeed = 88.4f;
    speed_a = -500;
    xSpeed = -26;
    jitui_per = 0.1f;
    timeD = 0;
}

void ZhaoGoldGo::awake() {
    state = 1;
    resetHop();
    lastPos = transform()->position();
}

void ZhaoGoldGo::start() {
    // The dropper places the coin after creating it.
    lastPos = transform()->position();
}

void ZhaoGoldGo::jitui_xt(int dir) {
    resetHop();
    xSpeed = dir != 0 ? 26.0f : -26.0f;
    state = 1;
    handed_ = false;
    lastPos = transform()->position();
}

void ZhaoGoldGo::MoveByVector2d2(float /*x*/, float /*y*/, float /*speed*/) {}

void ZhaoGoldGo::handOver() {
    // Update gets here on each frame spent in state 0, so the flag keeps the hand-over to a single
    // run; jitui_xt clears it.
    if (handed_) return;
    handed_ = true;
    if (endType == 1) {
        if (GoldFly* fly = getComponent<GoldFly>()) fly->ifStart = true;
    } else if (endType == 0) {
        engine().destroy(gameObject());
    }
}

void ZhaoGoldGo::update() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    engine::Transform* t = transform();
    if (state == 0) {
        handOver();
        return;
    }
    if (state == 1) {
        moveSpeed += speed_a * dt;
        engine::Vec3 p = t->position();
        if (p.y < lastPos.y - 0.05f) {
            // Lifts the coin from just under -0.05 to about +0.01 relative to lastPos, below the
            // +0.04 that ends state 2, so the rebound gets some frames.
            p.y += 0.06f;
            t->setPosition(p);
            resetHop();
            state = 2;
            return;
        }
    } else if (state == 2) {
        moveSpeed += speed_a * dt;
        const engine::Vec3 p = t->position();
        // The rebound is cut off while still rising, 0.04 above lastPos; the lower bound catches a
        // coin that drops instead.
        if (p.y > lastPos.y + 0.04f || p.y < lastPos.y - 1.0f) {
            moveSpeed = 0;
            speed_a = 0;
            xSpeed = 0;
            ySpeed = 0;
            state = 0;
            return;
        }
    } else {
        return;
    }
    timeD += dt;
    ySpeed = moveSpeed * std::sin((t->rotationZ() + angl) * std::numbers::pi_v<float> / 180.0f);
    engine::Vec3 p = t->position();
    p.x += xSpeed * dt * jitui_per;
    p.y += ySpeed * dt * jitui_per;
    t->setPosition(p);
}
