/*
 * Runs a tower from its timer to its shot. start fixes the interval, damage type and attack from
 * the tower type, update counts time, and castAttack picks a target and fills in a projectile
 * taken from the effect manager. From then on the projectile works by itself, carrying its own
 * attack record. The type `tt` has to be set before start, since the stats are read from it once.
 */
#include "combat/ToweCtrl.h"

#include <string>

#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "combat/EffectManager.h"
#include "combat/ShotKit.h"
#include "combat/danPao.h"
#include "combat/danTa.h"
#include "combat/zidan_crystl.h"
#include "core/AudioManager.h"
#include "core/CardDatObj.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"

namespace {

struct TowerKind {
    float interval;
    bool magic;
    int card;
};

// Maps a tower type to its seconds between shots, damage type and card id. Card 0 stands for no
// card and leaves the tower with an attack of 0.
TowerKind kindOf(GameData::TowerType tt) {
    using T = GameData::TowerType;
    switch (tt) {
        case T::jianta: return {0.4f, false, 7};
        case T::mofata: return {1.0f, true, 9};
        case T::liannu: return {0.3f, false, 8};
        case T::tongtian: return {1.5f, true, 10};
        default: return {1.0f, false, 0};
    }
}

}  // namespace

void ToweCtrl::start() {
    spm = ShotKit::spawnManager(engine());
    effMgr = ShotKit::effects(engine());
    if (!effMgr) effMgr = EffectManager::Instance.get();
    audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
    ui_m = engine::tagged<UIManager>(engine(), GameData::tagUi);
    sington = SingtonData::getInstance();
    const TowerKind k = kindOf(tt);
    gong_cd = k.interval;
    isMagic = k.magic;
    cdID = k.card;
    const CardDatObj* c = cdID ? sington->card_Obj(cdID) : nullptr;
    gong = c ? c->atk : 0;
    gongRange = 20;
    gongtimer = 0;
}

void ToweCtrl::update() {
    gongtimer += static_cast<float>(engine().time().deltaTime());
    // The interval must be exceeded, and the surplus is dropped. With an interval of 0.3 and
    // frames of 0.125 s, the tower fires at 0.375 s and starts again from 0. The timer also
    // restarts when no target is found, so the next search waits a full interval.
    if (gongtimer <= gong_cd) return;
    gongtimer = 0;
    castAttack();
}

engine::GameObject* ToweCtrl::getTar() {
    // Types with a value above 3 get no target and so never shoot.
    if (static_cast<int>(tt) > 3) return nullptr;
    return ShotKit::pickUnlocked(spm.get(), transform()->position(), gongRange, lsInEye, lsnoLk, lslock);
}

// Makes a new record for each shot, so shots do not share one. Position and facing are taken as
// they are at this moment.
std::shared_ptr<AttackEventArgs> ToweCtrl::getNowArgs(int skill, engine::GameObject* target, int damage) const {
    auto a = std::make_shared<AttackEventArgs>(skill, ht, nullptr, 0.0f, damage, transform()->position(), istoRight,
                                               "Card_tower英雄施放了技能" + std::to_string(skill), target);
    a->isMagic = isMagic;
    return a;
}

// Returns null when there is no effect manager or it gives no object. Callers check for that
// before they fill in the shot.
engine::GameObject* ToweCtrl::shotAt(int effect, engine::Vec3 at) {
    EffectManager* em = effMgr.get();
    engine::GameObject* go = em ? em->getEffct(effect) : nullptr;
    if (go) go->transform()->setPosition(at);
    return go;
}

void ToweCtrl::castAttack() {
    // Choosing a target also locks it, even if no projectile can be made afterwards.
    engine::GameObject* target = getTar();
    targetObj = target;
    if (!target) return;
    const engine::Vec3 me = transform()->position();
    const engine::Vec3 tp = target->transform()->position();
    using T = GameData::TowerType;
    switch (tt) {
        case T::jianta: {
            ShotKit::playEff2(engine(), 26);
            engine::GameObject* shot = shotAt(66, me - engine::Vec3{0, 0, 0.5f});
            if (auto* d = shot ? shot->getComponent<danTa>() : nullptr) {
                d->_dir = CommonSet::getDir(shot->transform()->position(), tp);
                d->args = getNowArgs(1, target, gong);
            }
            break;
        }
        case T::mofata: {
            engine::GameObject* shot = shotAt(15, me + engine::Vec3{0, 1, -0.5f});
            if (auto* z = shot ? shot->getComponent<zidan_crystl>() : nullptr) {
                // This shot gets the monster itself, while the tongtian shot below gets only the
                // point where the monster stood when it was fired.
                z->targetObj = target;
                z->args = getNowArgs(3, target, gong);
            }
            break;
        }
        case T::liannu: {
            ShotKit::playEff2(engine(), 24);
            engine::GameObject* shot = shotAt(67, me - engine::Vec3{0, 0, 0.5f});
            _dir = CommonSet::getDir(me, tp);
            // Has to be set before getNowArgs, which copies istoRight into the record.
            istoRight = _dir.x > 0;
            if (auto* d = shot ? shot->getComponent<danTa>() : nullptr) {
                d->_dir = _dir;
                d->args = getNowArgs(2, target, gong);
            }
            // The angle is measured from straight down, and the tower itself is turned by it, not
            // just the shot.
            xuanzh = CommonSet::VectorAngle360(engine::Vec3{0, -1, 0}, engine::Vec3{_dir.x, _dir.y, 0});
            transform()->setLocalRotationZ(xuanzh);
            break;
        }
        case T::tongtian: {
            ShotKit::playEff2(engine(), 10);
            engine::GameObject* shot = shotAt(68, me + engine::Vec3{0, 1, -0.5f});
            if (auto* p = shot ? shot->getComponent<danPao>() : nullptr) {
                p->destination = tp;
                p->args = getNowArgs(4, target, gong);
            }
            break;
        }
        default: break;
    }
}
