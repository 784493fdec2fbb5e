// The monster's calls into its neighbours: the crystal, heroes and soldiers,
// the effect factory, the battle screen, sound and camera, and the shots it fires.
#include "battle/GoldFly.h"
#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "battle/fu_crystle.h"
#include "combat/DanDantou.h"
#include "combat/EffectManager.h"
#include "combat/FbossDan.h"
#include "combat/GuaiBase.h"
#include "combat/GuaiTraits.h"
#include "combat/danAddHP.h"
#include "combat/danLock.h"
#include "combat/danShao.h"
#include "combat/danTegong.h"
#include "combat/dan_danmu.h"
#include "combat/dan_fengmo.h"
#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/HeroTags.h"
#include "core/SingtonData.h"
#include "core/cam_shake.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"
#include "heroes/HeroBase.h"
#include "heroes/HeroHandlMSG.h"
#include "heroes/QishiCtrl.h"

namespace {
using engine::tagged;
}  // namespace

// Fills the four handles that the wrappers below read. Until initStart has called this they have
// no manager to reach, and each wrapper then does nothing or returns null instead of failing.
void GuaiBase::findManagers() {
    engine::Engine& e = engine();
    spm = tagged<SpawnManager>(e, GameData::tagSpwan);
    effMager = tagged<EffectManager>(e, GameData::tagEff);
    uim = tagged<UIManager>(e, GameData::tagUi);
    audio_m = tagged<AudioManager>(e, GameData::tagAudio);
}

engine::GameObject* GuaiBase::crystal() const { return engine().findWithTag(GameData::tagShuij); }

// A crystal that cannot be found does not count as fallen, so this returns false then, although
// crystalLife reports 0 for the same case. Do not swap one test for the other.
bool GuaiBase::crystalFallen() const {
    engine::GameObject* c = crystal();
    ShuijingManager* sj = c ? c->getComponent<ShuijingManager>() : nullptr;
    return sj && sj->sj_life_now <= 0;
}

double GuaiBase::crystalLife() const {
    engine::GameObject* c = crystal();
    ShuijingManager* sj = c ? c->getComponent<ShuijingManager>() : nullptr;
    return sj ? sj->sj_life_now : 0;
}

// The focus count lives on the unit's controller; the router reads it with
// query 2 and sets it with change 2.
int GuaiBase::focusOf(engine::GameObject* unit) const {
    // A unit without a router reads as 0, which getTarget treats as free to pick. A count of 1
    // shuts out ordinary walkers but still admits those with the wideSearch trait, whose limit is
    // 2.
    auto* msg = unit ? unit->getComponent<HeroHandlMSG>() : nullptr;
    return msg ? msg->getHeroIns(2) : 0;
}

void GuaiBase::setFocus(engine::GameObject* unit, int n) const {
    if (auto* msg = unit ? unit->getComponent<HeroHandlMSG>() : nullptr) msg->setHeroIns(2, n);
}

// A death frees every unit on the field for the next pick.
void GuaiBase::releaseFocus() const {
    // The counts are set to 0, not lowered by one, so holds placed by other monsters go too. Their
    // own lockHero is not touched here, which is why laneWalker guards its later decrement against
    // going below 0.
    for (engine::GameObject* u : liveUnits()) setFocus(u, 0);
}

// False also covers null and objects without a HeroBase, so it means "not known to be dead".
// Callers that need a real unit must check the pointer first.
bool GuaiBase::unitDead(engine::GameObject* unit) const {
    auto* h = unit ? unit->getComponent<HeroBase>() : nullptr;
    return h && h->dead;
}

bool GuaiBase::unitCasting(engine::GameObject* unit) const {
    auto* h = unit ? unit->getComponent<HeroBase>() : nullptr;
    return h && h->isMainSking;
}

// The -1 for "no class" matches neither 0 nor 1, the two values getTarget compares with, so such
// an object drops out of the pools that filter by class.
int GuaiBase::unitClass(engine::GameObject* unit) const {
    auto* h = unit ? unit->getComponent<HeroBase>() : nullptr;
    return h ? static_cast<int>(h->npt) : -1;
}

// Asked of the unit's own controller (a lookup by tag would find any soldier).
bool GuaiBase::unitOnField(engine::GameObject* unit) const {
    auto* h = unit ? unit->getComponent<HeroBase>() : nullptr;
    // Without a HeroBase the answer is true, so laneWalker does not drop its lock on an object
    // that has no field status of its own.
    return !h || h->isOnline;
}

// Delivers one hit by exactly one path. A router on the target takes precedence; failing that, the
// tag decides between crystal, tower and plain unit. The monster's own object goes along as the
// attacker on every path.
void GuaiBase::routeHit(engine::GameObject* target, const std::shared_ptr<EnemyAttackEventArgs>& record) {
    if (!target) return;
    if (auto* msg = target->getComponent<HeroHandlMSG>()) {
        msg->BeDam(gameObject(), record);
        return;
    }
    // Objects without a router: the crystal, a circle tower or a unit directly.
    if (target->tag() == GameData::tagShuij) {
        // A tagged crystal without its manager takes no hit at all: the branch is chosen by tag
        // and does not fall through to unitHit. The tower branch below works the same way.
        if (auto* sj = target->getComponent<ShuijingManager>()) sj->beDamaged(gameObject(), record);
    } else if (target->tag() == GameData::tagFushui) {
        if (auto* fu = target->getComponent<fu_crystle>()) fu->beDamaged(gameObject(), record);
    } else {
        unitHit(target, record);
    }
}

// Goes straight to the unit's controller and bypasses the router that routeHit tries first. Null
// or a missing HeroBase drops the hit silently.
void GuaiBase::unitHit(engine::GameObject* unit, const std::shared_ptr<EnemyAttackEventArgs>& record) {
    if (auto* h = unit ? unit->getComponent<HeroBase>() : nullptr) h->beDamaged(gameObject(), record);
}

void GuaiBase::crystalHit(const std::shared_ptr<EnemyAttackEventArgs>& record) {
    engine::GameObject* c = crystal();
    if (auto* sj = c ? c->getComponent<ShuijingManager>() : nullptr) sj->beDamaged(gameObject(), record);
}

void GuaiBase::unitBuff(engine::GameObject* unit, const BuffBean& bf) {
    if (auto* h = unit ? unit->getComponent<HeroBase>() : nullptr) h->handBuffs(bf);
}

void GuaiBase::crystalBuff(const BuffBean& bf) {
    engine::GameObject* c = crystal();
    if (auto* sj = c ? c->getComponent<ShuijingManager>() : nullptr) sj->handBuffs(bf);
}

// May return null when the factory was not found, so the result has to be checked before use, as
// castDanmu does with eff2.
engine::GameObject* GuaiBase::effct(int n) const {
    EffectManager* m = effMager.get();
    return m ? m->getEffct(n) : nullptr;
}

engine::GameObject* GuaiBase::eff2(int n) const {
    EffectManager* m = effMager.get();
    return m ? m->getEff2(n) : nullptr;
}

engine::GameObject* GuaiBase::buffMark(int n) const {
    EffectManager* m = effMager.get();
    return m ? m->getBuff(n) : nullptr;
}

// Unlike the getters above, this hands nothing back, so the caller cannot move or scale the effect
// afterwards.
void GuaiBase::showEff(int n, engine::Vec3 at) const {
    if (EffectManager* m = effMager.get()) m->showEffect(at.x, at.y, at.z, n);
}

void GuaiBase::sound1(int n) const {
    if (AudioManager* a = audio_m.get()) a->playEffct(n);
}

void GuaiBase::sound2(int n) const {
    if (AudioManager* a = audio_m.get()) a->playEff2(n);
}

void GuaiBase::playSound(const GuaiSound& s) const {
    // Clip 0 stands for "no sound", which lets a trait entry leave its sound out without a
    // separate flag.
    if (s.clip == 0) return;
    // Bank 2 picks the second player call and any other bank value the first. For example, bank 2
    // with clip 12 ends in playEff2(12), while bank 0 with clip 8 ends in playEffct(8).
    if (s.bank == 2) sound2(s.clip);
    else sound1(s.clip);
}

// Set-up runs before the monster's start: the sound player is looked up here.
void GuaiBase::bossMusic() const {
    if (AudioManager* a = tagged<AudioManager>(engine(), GameData::tagAudio)) a->playBgm(2);
}

void GuaiBase::shakeCam(bool small) const {
    // findManagers keeps no camera handle, so the camera is looked up on each shake; without one
    // the shake is skipped.
    cam_shake* cam = tagged<cam_shake>(engine(), GameData::tagMainCamera);
    if (!cam) return;
    if (small)
        cam->shake_xiao();
    else
        cam->shake();
}

void GuaiBase::showNumber(const std::string& text, engine::Vec3 at) const {
    if (UIManager* ui = uim.get()) ui->showzi(true, text, at.x, at.y, at.z);
}

void GuaiBase::refreshCoins() const {
    if (UIManager* ui = uim.get()) ui->updateNum(2);
}

void GuaiBase::setCoinPrice(engine::GameObject* coin, int price) const {
    // The coin itself must not be null, as it is used unchecked. An object without a GoldFly
    // simply keeps its price.
    if (auto* fly = coin->getComponent<GoldFly>()) fly->price = price;
}
void GuaiBase::knightHeal(int amount) const {
    // The knight is found by tag at the moment of the heal, so the call has no effect when no
    // object with that tag and a QishiCtrl is present.
    if (auto* q = tagged<QishiCtrl>(engine(), GameData::heroTagQishi)) q->addHpByMain(amount);
}

void GuaiBase::killGodPerk(GameData::HeroType ht) const {
    // The hero type is turned into a tag once, and the live units are then compared with it. The
    // loop does not stop at the first match, so several online units with that tag would each get
    // the call.
    const std::string& tag = CommonSet::GetHeroTag(ht);
    for (engine::GameObject* u : liveUnits()) {
        if (u->tag() != tag) continue;
        if (auto* h = u->getComponent<HeroBase>(); h && h->isOnline) h->soFKillGod();
    }
}

void GuaiBase::aimShot(engine::GameObject* shot, float shotSpeed, engine::Vec2 dir,
                       const std::shared_ptr<EnemyAttackEventArgs>& record) const {
    // The four shot types hold the same three settings under the same names, but each is its own
    // component, so they are tried in turn and the first one found is filled in. An object with
    // none of them keeps its settings. The shot must not be null. A new straight-flying shot type
    // needs a branch here, or it will leave without speed, direction or record.
    if (auto* s = shot->getComponent<dan_fengmo>()) {
        s->speed = shotSpeed;
        s->_dir = dir;
        s->args = record;
    } else if (auto* d = shot->getComponent<dan_danmu>()) {
        d->speed = shotSpeed;
        d->_dir = dir;
        d->args = record;
    } else if (auto* t = shot->getComponent<danTegong>()) {
        t->speed = shotSpeed;
        t->_dir = dir;
        t->args = record;
    } else if (auto* w = shot->getComponent<FbossDan>()) {
        w->speed = shotSpeed;
        w->_dir = dir;
        w->args = record;
    }
}

void GuaiBase::aimLock(engine::GameObject* shot, engine::GameObject* target,
                       const std::shared_ptr<EnemyAttackEventArgs>& record) const {
    // This kind of shot gets a target and a record but no speed or direction, so those stay as the
    // object came from the factory.
    if (auto* s = shot->getComponent<danLock>()) {
        s->targetObj = target;
        s->args = record;
    }
}

void GuaiBase::aimHeal(engine::GameObject* shot, engine::GameObject* target, engine::Vec2 dir,
                       const std::shared_ptr<EnemyAttackEventArgs>& record) const {
    // Takes both a target and a starting direction, unlike aimLock, and leaves the shot's speed
    // alone.
    if (auto* s = shot->getComponent<danAddHP>()) {
        s->target = target;
        s->_dir = dir;
        s->args = record;
    }
}

void GuaiBase::aimPoint(engine::GameObject* shot, engine::Vec3 destination, engine::Vec3 moveDir,
                        const std::shared_ptr<EnemyAttackEventArgs>& record) const {
    // This shot is given a fixed point instead of an object, so a unit that moves after the call
    // does not change the destination set here.
    if (auto* s = shot->getComponent<danShao>()) {
        s->destination = destination;
        s->moveDir = moveDir;
        s->args = record;
    }
}

void GuaiBase::aimLobbed(engine::GameObject* shot, const std::shared_ptr<EnemyAttackEventArgs>& record) const {
    if (auto* s = shot->getComponent<DanDantou>()) {
        s->args = record;
        // The record is stored before randShot is called, so whatever the launch sets going
        // already finds its damage data in place.
        s->randShot();
    }
}
