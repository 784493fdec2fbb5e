/*
 * Launches a shot at a random turn angle, speeds it up every frame while the inherited steering
 * moves it, and destroys it within 0.5 units of the destination.
 */
#include "combat/zd_zhui.h"

#include <string>

#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "engine/Log.h"

void zd_zhui::start() {
    moveSpeed = 9.2f;
    circleAngle = float(CommonSet::getRandInt(20, 28));
    // A draw of 24 becomes -24 for a shot that starts below playPos.
    if (transform()->position().y < playPos.y) circleAngle = -circleAngle;
    transform()->rotateZ(circleAngle);
    startAngl = CommonSet::getAngle(transform()->position(), destination);
    engine::log::debug(std::to_string(startAngl));
}

void zd_zhui::update() {
    if (gameObject()->destroyRequested()) return;
    const float dt = float(engine().time().deltaTime());
    moveSpeed += 10 * dt;
    // Growth is signed: 11 per second shrinks a negative angle towards zero but widens a positive
    // one.
    circleAngle += 11 * dt;
    steerStep(dt);
    if (CommonSet::GetDistance(transform()->position(), destination) < 0.5f) engine().destroy(gameObject());
}
