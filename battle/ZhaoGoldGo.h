#pragma once
// The hop of a kill coin: it jumps, bounces once and lands, then hands over
// to its flight (endType 1) or is removed (endType 0).
#include "engine/Behaviour.h"
#include "engine/Math.h"

class ZhaoGoldGo : public engine::Behaviour {
public:
    int state = 1;
    int price = 0;
    int endType = 1;
    float moveSpeed = 0;
    float speed_a = 0;
    float speed_g = 0;
    float moveSpeed_set = 0;
    float speed_a_set = 0;
    float tuiLength = 0;
    engine::Vec3 feiDir;
    engine::Vec3 endPos;
    float xSpeed = 0;
    float ySpeed = 0;
    float jitui_per = 0.1f;
    float timeD = 0;
    float angl = 80;
    engine::Vec3 lastPos;

    // Restarts the hop, to the right when `dir` is not 0, else to the left.
    void jitui_xt(int dir);
    // Moves by a zero step.
    void MoveByVector2d2(float x, float y, float speed);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void resetHop();
    void handOver();
    bool handed_ = false;
};
