// Bolt piece of a lightning chain.
#include "battle/dianlian.h"

#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Transform.h"

// Places a piece at its start point, turns it along the given direction and stretches only its x
// scale, then plays the clip once and removes the object when it stops.
void dianlian::doInit(float x, float y, float z, float dirX, float dirY, float lent) {
    herScal = transform()->localScale();
    transform()->setPosition({x, y, z});
    xuanzh = CommonSet::VectorAngle360(engine::Vec3(dirX, dirY, 0));
    transform()->setRotationZ(xuanzh);
    engine::Vec3 s = herScal;
    s.x *= lent;
    transform()->setLocalScale(s);
}

void dianlian::start() {
    if (auto* anim = getComponent<engine::SkeletonAnimation>()) anim->play("Sprite", false);
    started_ = true;
}

void dianlian::update() {
    // Until start has played the clip, isPlaying could be false and the piece would vanish unseen.
    if (!started_) return;
    auto* anim = getComponent<engine::SkeletonAnimation>();
    if (!anim || !anim->isPlaying()) engine().destroy(gameObject());
}
