/*
 * Moves a thrown grenade by hand-computed motion and ends it in one blast. A jitui launcher passes
 * its numbers to arc, and update then integrates them by frame time until the falling grenade
 * passes its landing height. From there state 0 turns update into a fuse that leads to showBom.
 * The height comes from one signed speed along the launch angle: negative speed_a drives it
 * through zero, which turns the climb into a fall while xSpeed stays constant.
 */
#include "heroes/juji_lei.h"

#include <cmath>

#include "battle/SpawnManager.h"
#include "combat/EffectManager.h"
#include "combat/ShotKit.h"
#include "core/AudioManager.h"
#include "core/GameTags.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"

void juji_lei::start() {
    effMager = ShotKit::effects(engine());
    sm = ShotKit::spawnManager(engine());
    audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
    lastPos = transform()->position();
    state = 1;
}

void juji_lei::arc(bool dir, float landAt, float angle, float speedNow, float xs, float acc) {
    lent = landAt;
    angl = angle;
    moveSpeed = speedNow;
    xSpeed = dir ? xs : -xs;
    speed_a = acc;
    jitui_per = 0.1f;
    lastPos = transform()->position();
    state = 1;
}

void juji_lei::jitui_xt(bool dir) { arc(dir, 0, 30, 255, 75, -400); }
void juji_lei::jitui_up(bool dir) { arc(dir, 1, 30, 268.6f, 79, -650); }
void juji_lei::jitui_down(bool dir) { arc(dir, -1, 30, 221, 65, -540); }
void juji_lei::jitui2_up(bool dir) { arc(dir, 1, 20, 224.4f, 66, -550); }
void juji_lei::jitui2_down(bool dir) { arc(dir, -1, 30, 187, 55, -550); }

void juji_lei::update() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    if (state == 0) {
        bomTimer += dt;
        if (bomTimer > 1) showBom();
        return;
    }
    moveSpeed += speed_a * dt;
    const engine::Vec3 p = transform()->position();
    // The ySpeed test lets the grenade climb first: with lent 1 it starts below its landing height
    // and would otherwise land at once.
    if (ySpeed < 0 && p.y < lastPos.y + lent) {
        moveSpeed = speed_a = xSpeed = 0;
        bomTimer = 0;
        transform()->setPosition(p + engine::Vec3{0, 0.06f, 0});
        state = 0;
        return;
    }
    constexpr float kDeg = 3.14159265f / 180.0f;
    ySpeed = moveSpeed * std::sin((transform()->rotationZ() + angl) * kDeg);
    transform()->setPosition(p + engine::Vec3{xSpeed * dt * jitui_per, jitui_per * ySpeed * dt, 0});
}

void juji_lei::showBom() {
    // A destroy request may leave the object updating for a while, so this keeps it from exploding
    // twice.
    if (gameObject()->destroyRequested()) return;
    engine::Engine& e = engine();
    const engine::Vec3 p = transform()->position();
    ShotKit::blast(e, p, 2, gameObject(), args);
    if (EffectManager* m = effMager.get())
        if (engine::GameObject* boom = m->getEffct(55)) boom->transform()->setPosition(p);
    ShotKit::shakeSmall(e);
    if (AudioManager* a = audio_m.get()) a->playEff2(2);
    e.destroy(gameObject());
}
