/*
 * Each strike does its damage in start, waits in update for its clip to end, then spawns its
 * successor and destroys itself. The chain's state is passed on through initData, which has to run
 * before start, because damage does nothing without args.
 */
#include "combat/csk_luolei.h"

#include "combat/GuaiBase.h"
#include "combat/ShotKit.h"
#include "core/CommonSet.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"

void csk_luolei::initData(int totl, int rnk, float cd, float x, float y, float z) {
    totole = totl;
    rank = rnk;
    nextCD = cd;
    skPos = {x, y, z};
    timer = 0;
    cdlv = cardLevel(12);
    // The factor grows by 0.1 a level: level 1 gives 1, level 3 gives 1 + 0.1 * 2 = 1.2.
    args = CommonSet::GetCardEvent(12, 1, 200, 1 + 0.1f * static_cast<float>(cdlv - 1), skPos);
}

void csk_luolei::start() {
    findManagers();
    anim = getComponent<engine::SkeletonAnimation>();
    if (engine::SkeletonAnimation* a = anim.get()) a->play("Sprite", false);
    effectAt(46, transform()->position());
    ShotKit::shakeSmall(engine());
    sound(39);
    damage();
}

void csk_luolei::damage() {
    if (!args) return;
    const engine::Vec3 me = transform()->position();
    for (engine::GameObject* g : ShotKit::liveGuai(spm.get())) {
        if (CommonSet::GetDistance(g->transform()->position(), me) >= 3) continue;
        if (GuaiBase* gb = ShotKit::guai(g)) gb->beDamByCard(gameObject(), *args);
    }
}

// Returns an offset, not a position, and ignores its argument; the caller adds the cast point, so
// the strikes scatter around it and do not wander off.
engine::Vec3 csk_luolei::getRandPos(engine::Vec3 /*start*/) const {
    const float angle = static_cast<float>(CommonSet::getRandInt(0, 360));
    const float length = static_cast<float>(CommonSet::getRandInt(10, 15)) * 0.1f;
    const engine::Vec2 d = CommonSet::AngleToDir(angle);
    return {d.x * length, d.y * length, 0};
}

void csk_luolei::update() {
    if (gameObject()->destroyRequested()) return;
    timer += static_cast<float>(engine().time().deltaTime());
    engine::SkeletonAnimation* a = anim.get();
    if (a && a->isPlaying()) return;
    // With totole 3 and a first rank of 1, strikes 1 and 2 each spawn one more and strike 3 ends
    // the chain.
    if (rank < totole) {
        if (engine::GameObject* next = effectAt(45, skPos + getRandPos(skPos)))
            if (auto* strike = next->getComponent<csk_luolei>())
                strike->initData(totole, rank + 1, nextCD, skPos.x, skPos.y, skPos.z);
    }
    engine().destroy(gameObject());
}
