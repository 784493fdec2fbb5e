// Circle tower: target choice that spreads shots with the monsters' marks,
// one life per hit, explosion at the end.
#include "battle/fu_crystle.h"

#include "battle/SpawnManager.h"
#include "combat/ShotKit.h"
#include "core/AttackEventArgs.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Tagged.h"
#include "engine/Templates.h"
#include "engine/Transform.h"

// Runs a stationary shooter through three life steps. While lifeStep is 0, update fires shoot each
// time gongtimer passes gong_cd; beDamaged takes a life and a pip per hit and sets lifeStep to 1
// with the last one. Update then starts the explosion once, moves to step 2 and removes the object
// when the animation ends. start must have found the managers first, because shoot needs the
// monster list and the effect factory.
void fu_crystle::start() {
    if (auto* anim = getComponent<engine::SkeletonAnimation>()) anim->play("待机", true);
    spm = engine::tagged<SpawnManager>(engine(), GameData::tagSpwan);
    findManagers();
    engine::Vec3 p = transform()->position();
    // Depth follows height, so towers lower on the screen get a smaller z: y = 2.1 gives 0.2.
    p.z = (p.y - 0.1f) * 0.1f;
    transform()->setPosition(p);
    gong_cd = static_cast<float>(CommonSet::getRandInt(19, 25)) * 0.1f;
    lifeStep = 0;
    gongRange = 20;
    deltLenth = 0.3f;
    // This is the leftmost pip: five pips 0.3 apart span 1.2, so starting at -0.6 centres the row
    // over the tower.
    hpMidPos = p + engine::Vec3(0, 1.4f, 0) + engine::Vec3(-0.6f, 0, 0) + engine::Vec3(0, 0, -1);
    if (hpImg.empty()) return;
    for (int i = 0; i < 5; ++i)
        hpList.emplace_back(engine().templates().instantiate(
            hpImg, hpMidPos + engine::Vec3(deltLenth * static_cast<float>(i), 0, 0), transform()));
}

void fu_crystle::update() {
    gongtimer += engine().time().deltaTime();
    auto* anim = getComponent<engine::SkeletonAnimation>();
    switch (lifeStep) {
        case 1:
            if (anim) anim->play("爆炸", false);
            shake(true);
            sound(13);
            // Leaving step 1 at once keeps the clip, shake and sound from restarting every frame.
            lifeStep = 2;
            break;
        case 2:
            if (!anim || !anim->isPlaying()) engine().destroy(gameObject());
            break;
        case 0:
            if (gongtimer > gong_cd) {
                gongtimer = 0;
                shoot();
            }
            break;
        default: break;
    }
}

void fu_crystle::shoot() {
    // Drawn again for each shot, in tenths of a second from 1.9 s up, so towers do not keep firing
    // in step.
    gong_cd = static_cast<float>(CommonSet::getRandInt(19, 25)) * 0.1f;
    const engine::Vec3 me = transform()->position();
    if (engine::GameObject* best = ShotKit::pickUnlocked(spm.get(), me, gongRange, lsInEye, lsnoLk, lslock))
        targetObj = best;
    else if (lsInEye.empty())
        return;
    // When pickUnlocked returns nothing but lsInEye is not empty, the previous targetObj is kept
    // and shot at again; it may be gone by now, hence the check.
    auto* target = targetObj.get();
    if (!target) return;
    auto* shot = makeShot(me + engine::Vec3(0, 0, 0.1f));
    if (!shot) return;
    auto record =
        std::make_shared<AttackEventArgs>(1, ht, nullptr, 0.0f, 10, me, true, "FuShui英雄施放了技能1", target);
    record->isMagic = isMagic;
    aimShot(shot, target, record);
}

engine::GameObject* fu_crystle::getTarget() { return nullptr; }

void fu_crystle::beDamaged(engine::GameObject* /*sender*/, const EnemyAttackEventArgs& /*e*/) {
    // Hits after the last life are ignored, so lifeStep cannot be set back to 1 during the
    // explosion.
    if (sj_life_now <= 0) return;
    --sj_life_now;
    if (!hpList.empty()) {
        // A hit costs one life whatever its record says, and the rightmost pip goes first. Without
        // a pip template the lives still count down.
        if (auto* pip = hpList.back().get()) engine().destroy(pip);
        hpList.pop_back();
    }
    if (sj_life_now == 0) lifeStep = 1;
}

void fu_crystle::beDamaged(engine::GameObject* sender, const std::shared_ptr<EnemyAttackEventArgs>& e) {
    if (e) beDamaged(sender, *e);
}

engine::Routine fu_crystle::RemoveThis() {
    co_await engine::wait::seconds(0.6);
    shake(false);
    co_await engine::wait::seconds(1);
    engine().destroy(gameObject());
}
