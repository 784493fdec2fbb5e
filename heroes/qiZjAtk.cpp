// Angled blade of the heavy slash.
#include "heroes/qiZjAtk.h"

#include "core/CommonSet.h"
#include "engine/Engine.h"

void qiZjAtk::start() {
    HitOnce::start();
    // The angle is taken from the positive x axis once, so _dir must be set before start; a later
    // change would alter the flight but not the picture.
    xuanzh = CommonSet::VectorAngle360(engine::Vec3(1, 0, 0), engine::Vec3(_dir.x, _dir.y, 0));
    transform()->setRotationZ(xuanzh);
}

void qiZjAtk::update() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    // The 6.6 units per second hold for a _dir of length 1; a longer one flies faster.
    const engine::Vec3 step{_dir.x * 3 * dt * 2.2f, _dir.y * 3 * dt * 2.2f, 0};
    transform()->setPosition(transform()->position() + step);
    hitNewGuai();
    if (!CommonSet::allInScene(transform()->position())) engine().destroy(gameObject());
}
