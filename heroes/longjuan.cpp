// The tornado.
#include "heroes/longjuan.h"

#include "engine/Engine.h"
#include "engine/Rigidbody2D.h"

void longjuan::start() {
    guaiIDList.clear();
    touchDis = 0.8f;
    HitOnce::start();
    anim = getComponentInChildren<engine::SkeletonAnimation>(true);
    if (anim) anim->play(aniType_show, false, 0.9f);
}

void longjuan::update() {
    // The object goes at the end of the frame: this frame's flight and hits still run.
    if (!anim || !anim->isPlaying()) engine().destroy(gameObject());
    if (engine::Rigidbody2D* b = body.get()) b->setVelocity({-speed, b->velocity().y});
    hitNewGuai();
}
