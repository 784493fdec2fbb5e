/*
 * Plays the clip when `_state` is set to 4, then parks the object far left; without an animation
 * it parks one update later.
 */
#include "combat/Eff_bj_1.h"

#include "engine/Engine.h"

void Eff_bj_1::start() {
    isActive = false;
    _state = 31;
    anim = getComponent<engine::SkeletonAnimation>();
}

void Eff_bj_1::update() {
    engine::SkeletonAnimation* a = anim.get();
    if (_state == 4) {
        if (a) a->play("Sprite", false, 1.1f);
        _state = 28;
    } else if (_state == 28) {
        if (a && a->isPlaying()) return;
        transform()->setPosition({-100, 0, 0});
        isActive = false;
        _state = 31;
    }
}
