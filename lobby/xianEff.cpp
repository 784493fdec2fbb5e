/*
 * Stretches the line's height frame by frame once startShine has set the ring and the speed.
 * update counts the turns at both limits, then puts the height back to 1 and goes idle.
 */
#include "lobby/xianEff.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void xianEff::onEnable() {
    // Taken once only, so enabling again in mid-pulse doesn't adopt a stretched height as the
    // starting scale.
    if (!scaleTaken_) {
        nowScal = transform()->localScale();
        scaleTaken_ = true;
    }
}

void xianEff::startShine(engine::GameObject* ring) {
    quan = ring;
    scSped = 6;
    timer = 0;
    ifShan = true;
}

void xianEff::showQuan(engine::GameObject* ring) {
    if (ring) ring->setActive(true);
}

void xianEff::update() {
    if (!ifShan) return;
    nowScal.y += scSped * engine().time().deltaTime();
    transform()->setLocalScale(nowScal);
    if (nowScal.y > 2) {
        // Setting the sign, not flipping it, keeps the direction right if the next frame is still
        // past the limit.
        scSped = -std::fabs(scSped);
        ++timer;
    } else if (nowScal.y < 0.51f) {
        scSped = std::fabs(scSped);
        ++timer;
    }
    if (timer >= 6) {
        nowScal.y = 1;
        transform()->setLocalScale(nowScal);
        timer = 0;
        showQuan(quan.get());
        ifShan = false;
    }
}
