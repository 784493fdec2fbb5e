/*
 * Each press ends the running punch and restores the start scale first, so quick presses cannot
 * add up.
 */
#include "combat/EffClick.h"

#include "engine/Engine.h"
#include "engine/Tween.h"

void EffClick::start() { herScale = transform()->localScale(); }

void EffClick::onPointerDown(engine::PointerEventData&) {
    engine::tween::killTweensOf(transform());
    transform()->setLocalScale(herScale);
    engine::tween::punchScale(transform(), herScale * 0.1f, 0.3f, 10, 1);
}
