#pragma once
// Developer hop test: the object hops along an arc and lands where it started,
// then waits to be sent off again.
#include "engine/Behaviour.h"
#include "engine/Math.h"

class Dandao : public engine::Behaviour {
public:
    int state = 0;    // 1 hopping until it lands, 2 hopping until it leaves its band, 0 still
    int endType = 1;  // 0: destroyed by doByEndType
    float moveSpeed = 0;
    float speed_a = 0;
    float xSpeed = 0;
    float ySpeed = 0;
    float jitui_per = 0.1f;
    float timeD = 0;
    float angl = 0;  // degrees
    float moveSpeed_set = 0;
    float speed_a_set = 0;
    engine::Vec3 lastPos;

    // Arms a hop to the right (dir) or to the left.
    void jitui_xt(bool dir);
    // Left without movement (the factor is 0).
    void MoveByVector2d2(float sped, engine::Vec3 dir);
    void doByEndType();

protected:
    void start() override;
    void update() override;
};
