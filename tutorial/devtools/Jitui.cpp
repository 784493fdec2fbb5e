/*
 * Drives an object by a speed and an acceleration that pointer presses and the Space key change.
 * Each update handles input first and then integrates, so a press takes effect in the same frame.
 * The curve points computed in start are stored and logged but do not steer the movement.
 */
#include "tutorial/devtools/Jitui.h"

#include <cmath>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Rigidbody2D.h"
#include "engine/Time.h"
#include "engine/Transform.h"

// Quadratic curve: t = 0 gives start and t = 1 gives end, while control only pulls the curve
// towards itself. With start (0,0), control (0.5,1) and end (1,0), t = 0.5 gives (0.5,0.5).
engine::Vec3 Jitui::GetBezierPoint(float t, engine::Vec3 start, engine::Vec3 control, engine::Vec3 end) {
    const float u = 1 - t;
    return start * (u * u) + control * (2 * t * u) + end * (t * t);
}

void Jitui::start() {
    transform()->setPosition({0, 0, 0});
    body = getComponent<engine::Rigidbody2D>();
    // The control point lies 1 above the midpoint, which makes the curve rise 0.5 above it.
    const engine::Vec3 control = (startPoint + endPoint) * 0.5f + engine::Vec3{0, 1, 0};
    for (std::size_t i = 0; i < path.size(); ++i) {
        path[i] = GetBezierPoint(static_cast<float>(i + 1) / 26.0f, startPoint, control, endPoint);
        engine::log::debug("坐标" + std::to_string(i + 1) + "::" + std::to_string(path[i].x) +
                           "::" + std::to_string(path[i].y));
    }
}

void Jitui::OnMove() {
    moveSpeed = 10;
    speed_a = 2;
    engine::log::debug("move...");
}

void Jitui::OnStopMove() {
    speed_a = -30;
    engine::log::debug("stop move...");
}

void Jitui::update() {
    const auto& input = engine().service<engine::Input>();
    engine::Transform* t = transform();
    if (input.getMouseButtonDown(0)) {
        // Without a main camera the press counts as a miss and brakes the object.
        bool hit = false;
        if (engine::Camera* cam = engine::Camera::main(engine())) {
            const engine::Vec2 screen = input.mousePosition();
            const engine::Vec3 world = cam->screenToWorldPoint({screen.x, screen.y, 0});
            hit = static_cast<bool>(engine().service<engine::Physics2D>().raycast(world.xy()));
        }
        if (hit) {
            engine::log::debug("weojfwoijfweo");
            OnMove();
        } else {
            OnStopMove();
        }
    }
    if (input.getKeyDown("Space")) {
        // Pressing Space parks the object at rest; the launch waits for the release. At the
        // default values its forward speed starts at 66 and reaches 0 after about 66 / 500 = 0.13
        // s, then turns negative so that the object falls.
        t->setPosition({-5, 0, 0});
        moveSpeed = xSpeed = ySpeed = speed_a = 0;
    }
    if (input.getKeyUp("Space")) {
        timeD = 0;
        moveSpeed = xSpeed = moveSpeed_set;
        speed_a = speed_a_set;
    }
    const float dt = engine().time().deltaTime();
    moveSpeed += speed_a * dt;
    // The test is strict, so a launch from y = 0 is not stopped. Below 0 the speeds are cleared on
    // every frame, which holds the object there until Space puts it back.
    if (t->position().y < 0) moveSpeed = xSpeed = ySpeed = speed_a = 0;
    constexpr float kRad = 3.14159265f / 180.0f;
    ySpeed = moveSpeed * std::sin((t->rotationZ() + angl) * kRad);
    t->translate({xSpeed * dt * per, per * ySpeed * dt, 0});
}
