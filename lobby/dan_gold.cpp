/*
 * Steers a coin towards a target on a curving path and hands its price to UISetting on arrival.
 * start() fixes the target and a random turn, update() moves the coin, and `arrived_` lets
 * onDestroy() tell a paid coin from one removed in flight.
 */
#include "lobby/dan_gold.h"

#include <algorithm>
#include <cmath>

#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "lobby/UISetting.h"

void dan_gold::start() {
    moveSpeed = 9.2f;
    circleAngle = static_cast<float>(CommonSet::getRandInt(10, 18));
    if (CommonSet::byPersent(50)) circleAngle = -circleAngle;
    // The target is copied once, so endpos must be set before start() runs.
    destination = endpos;
    ifStart = true;
}

void dan_gold::update() {
    if (!ifStart || arrived_) return;
    const float dt = engine().time().deltaTime();
    moveSpeed += 10 * dt;
    // The turn grows away from zero on its own side: 12 degrees becomes 23 after a second, -12
    // becomes -23.
    circleAngle += (circleAngle < 0 ? -11.0f : 11.0f) * dt;
    engine::Transform* t = transform();
    const engine::Vec3 p = t->localPosition();
    const engine::Vec3 to = destination - p;
    // Being left of the target also counts as arrival, so a coin that overshoots cannot circle
    // forever.
    if (std::sqrt(to.x * to.x + to.y * to.y) < 25.5f || p.x < destination.x) {
        arrived_ = true;
        if (UISetting* u = ui.get()) u->coinArrived(price, doubled);
        engine().destroy(gameObject());
        return;
    }
    // Face the counter, turned away by the growing turn, and move forward.
    const float facing = std::atan2(to.y, to.x) + circleAngle * 3.14159265f / 180;
    const engine::Vec3 scale = t->parent() ? t->parent()->lossyScale() : engine::Vec3{1, 1, 1};
    // Dividing by the parent's scale keeps the speed on screen: 18.4 units at scale 1 become 36.8
    // at 0.5.
    const float step = moveSpeed * kUnit * dt / (scale.x > 0 ? scale.x : 1);
    t->setLocalPosition(p + engine::Vec3{std::cos(facing), std::sin(facing), 0} * step);
    t->setLocalRotationZ(-std::atan2(to.x, to.y) * 180 / 3.14159265f + 360 + 90 + circleAngle);
}

// A coin that goes before it arrives (the lobby closing) leaves the doubling count.
void dan_gold::onDestroy() {
    if (!arrived_ && doubled)
        if (UISetting* u = ui.get()) u->doubleInFlight = std::max(u->doubleInFlight - 1, 0);
}
