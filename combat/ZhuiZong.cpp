/*
 * Flies the shot as a small state machine held in `step`, with one state handled per frame. A
 * chase that loses its target goes to the search, which leads either back to the chase or to a
 * last flight without a target. Speed keeps growing while the shot is steered, and the side turn
 * circleAngle bends its path.
 */
#include "combat/ZhuiZong.h"

#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"

void ZhuiZong::start() {
    moveSpeed = 6.6f;
    // A side turn of random size to a random side makes shots from the same place fan out.
    circleAngle = float(ShotKit::randSign() * CommonSet::getRandInt(20, 68));
    transform()->rotateZ(circleAngle);
    if (engine::GameObject* t = targetObj.get()) {
        destination = t->transform()->position();
        startAngl = CommonSet::getAngle(transform()->position(), destination);
        step = 1;
    } else {
        step = 2;
    }
}

void ZhuiZong::update() {
    if (gameObject()->destroyRequested()) return;
    const float dt = float(engine().time().deltaTime());
    const engine::Vec3 p = transform()->position();
    switch (step) {
        case 1: {
            engine::GameObject* t = targetObj.get();
            // The search runs on the next update, so the shot stands still for the frame in which
            // it loses its target and for the one in which it searches.
            if (!t || ShotKit::guaiLife(t) <= 0) {
                step = 2;
                return;
            }
            destination = t->transform()->position();
            moveSpeed += 22 * dt;
            // The side turn is pushed down or up depending on how the present angle to the target
            // compares with the one at the start of the chase. With dt 0.1 a turn of 40 becomes
            // 28.7 when below, or 54.4 otherwise.
            const bool below = CommonSet::getAngle(p, destination) < startAngl + 1.1f;
            circleAngle += (below ? -113.0f : 144.0f) * dt;
            steerStep(dt);
            if (CommonSet::GetDistance(transform()->position(), destination) < 1.1f) {
                ShotKit::hitGuai(t, gameObject(), args);
                engine().destroy(gameObject());
            }
            // Returning skips the scene check at the end, so a shot that is chasing may leave the
            // field and come back.
            return;
        }
        case 2:
        case 3: {
            engine::GameObject* found = nullptr;
            for (engine::GameObject* g : ShotKit::liveGuai(ShotKit::spawnManager(engine())))
                if (CommonSet::inScene(g->transform()->position()) && ShotKit::guaiLife(g) > 0) {
                    found = g;
                    break;
                }
            if (!found) {
                step = 4;
                return;
            }
            targetObj = found;
            // The new chase starts without side turn and with a new reference angle, but keeps the
            // speed gained so far.
            circleAngle = 0;
            destination = found->transform()->position();
            startAngl = CommonSet::getAngle(p, destination);
            step = 1;
            return;
        }
        case 4: {
            // Steers on to the last stored destination. From here the shot no longer searches,
            // even if new monsters appear.
            moveSpeed += 22 * dt;
            const bool below = CommonSet::getAngle(p, destination) < startAngl + 1.1f;
            circleAngle += (below ? -113.0f : 111.0f) * dt;
            steerStep(dt);
            if (CommonSet::GetDistance(transform()->position(), destination) < 1.1f) step = 5;
            break;
        }
        case 5:
            transform()->translate(transform()->right() * (moveSpeed * dt));
            break;
        default:
            return;
    }
    // Reached only by steps 4 and 5, which have no target whose hit could end the flight.
    if (!CommonSet::inScene(transform()->position())) engine().destroy(gameObject());
}
