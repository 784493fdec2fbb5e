// The pulsing highlight ring.
#include "tutorial/QuanScale.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

float teachFrameTime(engine::Behaviour& b, RealClock& clock) {
    engine::Time& t = b.engine().time();
    // Ticked on every call, even when the scaled time is returned. Otherwise the first paused
    // frame would get all the time since the last pause as one step.
    const float real = clock.tick(t.realtimeSinceStartup());
    return t.timeScale() != 0 ? t.deltaTime() : real;
}

void QuanScale::start() {
    rt = engine::RectTransform::of(gameObject());
    scSped = 0.15f;
    stScal = transform()->localScale();
    nowScal = stScal;
}

void QuanScale::update() {
    const float dt = teachFrameTime(*this, realClock);
    nowScal.x += scSped * dt;
    nowScal.y += scSped * dt;
    transform()->setLocalScale(nowScal);
    // The sign is forced, not flipped: after a long frame to 1.08 the next may still be at 1.07,
    // and a flip would send the ring outward again.
    if (nowScal.x > 1.05f) scSped = -std::fabs(scSped);
    else if (nowScal.x < 0.95f) scSped = std::fabs(scSped);
}
