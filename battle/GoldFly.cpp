// The flight of a kill coin to the summon-coin counter.
#include "battle/GoldFly.h"

#include <cmath>

#include "battle/UIManager.h"
#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"
#include "engine/Time.h"
#include "engine/Transform.h"

// Flies a coin along a curve to the counter and pays its price there once. awake picks a random
// bend, start fixes the goal as a world point, and update waits until ifStart is set, then speeds
// the coin up and shifts the bend frame by frame.
void GoldFly::awake() {
    ui_m = engine::tagged<UIManager>(engine(), GameData::tagUi);
    if (UIManager* ui = ui_m.get()) targetObj = ui->showZhao.get();
    moveSpeed = 9.2f;
    circleAngle = -static_cast<float>(CommonSet::getRandInt(10, 19));
    engine::Transform* t = transform();
    t->setLocalRotationZ(t->localRotationZ() + circleAngle);
}

void GoldFly::start() {
    // The counter's place on the screen, as a point of the world.
    engine::Transform* t = transform();
    // Without a counter the coin's own place is the goal, so it pays almost as soon as it is let
    // go.
    destination = t->position();
    if (engine::GameObject* target = targetObj.get()) {
        const engine::Vec3 screen = target->transform()->position();
        if (engine::Camera* cam = engine::Camera::main(engine()))
            destination = cam->screenToWorldPoint({screen.x, screen.y, 0});
        destination.z = 0;
    }
    startAngl = CommonSet::getAngle(t->position(), destination);
}

void GoldFly::update() {
    if (!ifStart || paid_) return;
    const float dt = static_cast<float>(engine().time().deltaTime());
    engine::Transform* t = transform();
    moveSpeed += 10 * dt;
    circleAngle += 11 * dt;
    const engine::Vec3 pos = t->position();
    moveDir = destination - pos;
    targetAngle = -std::atan2(moveDir.x, moveDir.y) * 57.29578f + 360;
    // With a bend of 0 the coin's right side points at the goal: a goal straight to the right
    // gives -90 + 360 + 90 = 360 degrees. A bend of -11 reaches 0 after one second, then swings to
    // the other side.
    t->setRotationZ(targetAngle + 90 + circleAngle);
    const engine::Vec3 dir = t->right();
    t->setPosition(pos + dir * (moveSpeed * dt));

    if (CommonSet::GetDistance(t->position(), destination) < 0.5f) {
        // Set before paying, so a further update before the object is gone cannot pay twice.
        paid_ = true;
        if (auto* a = engine::tagged<AudioManager>(engine(), GameData::tagAudio)) a->playEffct(38);
        SingtonData::getInstance()->zhaoGold += price;
        engine().destroy(gameObject());
    }
}
