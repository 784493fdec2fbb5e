#pragma once
// Developer knock-back prototype: a Bézier path logged at start, a tap on the
// object speeds it, Space re-launches it along an arc that stops at y = 0.
#include <array>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Rigidbody2D;
}

class Jitui : public engine::Behaviour {
public:
    engine::Vec3 startPoint{0, 0, 0};
    engine::Vec3 endPoint{1, 0, 0};
    std::array<engine::Vec3, 14> path{};
    engine::Vec3 p1{1, 0, 0}, p2{2, 2, 0}, p3{6, 0, 0};
    engine::Ref<engine::Rigidbody2D> body;
    float moveSpeed = 0;
    float speed_a = 0;
    float speed_g = 0;
    float moveSpeed_set = 66;
    float speed_a_set = -500;
    float speed_g_set = -500;
    float xSpeed = 33;
    float ySpeed = 0;
    float per = 0.1f;
    float timeD = 0;
    float angl = 18;  // degrees

    static engine::Vec3 GetBezierPoint(float t, engine::Vec3 start, engine::Vec3 control, engine::Vec3 end);
    void OnMove();
    void OnStopMove();
    void ef1() {}
    void ef2() {}

protected:
    void start() override;
    void update() override;
};
