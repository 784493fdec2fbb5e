// The director's calls into the heroes, the soldiers, the summon portal, the
// sound player and the camera.
#include "battle/SpawnManager.h"
#include "combat/EffectManager.h"
#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "core/HeroTags.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "core/cam_shake.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tagged.h"
#include "heroes/HeroBase.h"
#include "heroes/HeroHandlMSG.h"
#include "heroes/PierceBlade.h"
#include "heroes/Xiaolong.h"
#include "heroes/cry_bing.h"
#include "heroes/huixuandao.h"
#include "heroes/qiZjAtk.h"
#include "heroes/zhaohuan.h"

using HT = GameData::HeroType;

// openPortal reads audio_m through its reference and opens the portal silently when no player was
// found.
void SpawnManager::findAudio() {
    audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
}

void SpawnManager::shakeCamera() {
    if (auto* s = engine::tagged<cam_shake>(engine(), GameData::tagMainCamera)) s->shake();
}

// Finds the knight by tag instead of searching heroListOnline, so being online and alive are both
// checked here. The tutorial's wave 6 depends on the answer.
bool SpawnManager::knightFighting() const {
    const HeroBase* h = engine::tagged<HeroBase>(engine(), GameData::heroTagQishi);
    return h && h->isOnline && h->_life_now > 0;
}

// Routes a unit's skill events into receiveSkillMessage. It runs when a unit is created, through
// prepareOfflineHero, setUpBing and setUpXiaolong; reviveHero doesn't repeat it.
void SpawnManager::subscribeSkills(engine::GameObject* unit) {
    // The unit may outlive the director (or the other way round): hold it weakly.
    engine::Ref<SpawnManager> self(this);
    auto hub = [self](engine::GameObject* sender, const std::shared_ptr<AttackEventArgs>& e) {
        if (SpawnManager* s = self.get()) s->receiveSkillMessage(sender, e);
    };
    // HeroBase is tried first and Xiaolong only when that is absent, so a unit is hooked up
    // through one handler; a unit with neither reports nothing to the hub.
    if (auto* h = unit->getComponent<HeroBase>())
        h->OnDamagedHandler.subscribe(hub);
    else if (auto* x = unit->getComponent<Xiaolong>())
        x->OnDamagedHandler.subscribe(hub);
}

// The hero starts offline but is already subscribed, so bringing it onto the field later needs no
// new hook-up.
void SpawnManager::prepareOfflineHero(engine::GameObject* hero) {
    if (auto* h = hero->getComponent<HeroBase>()) h->isOnline = false;
    subscribeSkills(hero);
}

// Fills the two portraits beside the given hero with the logos ranked 1 (left) and 2 (right) for
// its kind. A missing hero, marker or sprite renderer leaves that portrait as it was.
void SpawnManager::setNeighbourLogos(HT kind) {
    engine::GameObject* go = CommonSet::heroObj(kind);
    const HeroBase* h = go ? go->getComponent<HeroBase>() : nullptr;
    if (!h) return;
    auto logo = [this, kind](const engine::Ref<engine::GameObject>& marker, int rank) {
        if (engine::GameObject* m = marker.get())
            if (auto* sr = m->getComponent<engine::SpriteRenderer>())
                sr->setSprite(CommonSet::getChHeroLogo(singData->getRankHt(kind, rank)));
    };
    logo(h->leftHero, 1);
    logo(h->rightHero, 2);
}

// Doesn't place the hero itself: the portal object receives the hero's tag, target point, logo
// position and selection flag. The sound comes first and plays even when no portal effect is
// available.
void SpawnManager::openPortal(engine::Vec3 p, HT ht, int logoPos, bool ifsel) {
    if (AudioManager* a = audio_m.get()) a->playEffct(17);
    EffectManager* fx = effMgr.get();
    engine::GameObject* portal = fx ? fx->getEffct(20) : nullptr;
    if (!portal) return;
    portal->transform()->setPosition(p);
    if (auto* z = portal->getComponent<zhaohuan>()) {
        z->toUpHero = CommonSet::GetHeroTag(ht);
        z->toUpPos = p;
        z->logoPos = logoPos;
        z->ifSelet = ifsel;
    }
}

// The kind is set and the hub subscribed before HeroInitByType runs, so an event raised during
// that set-up would already reach the hub. The subscription doesn't depend on cry_bing being
// present.
void SpawnManager::setUpBing(engine::GameObject* go, HT kind) {
    auto* b = go->getComponent<cry_bing>();
    if (b) b->ht = kind;
    subscribeSkills(go);
    if (b) b->HeroInitByType(kind);
}

// Brings a hero back into play at the given slot. The slot's display is updated before the
// HeroBase check, so it changes even for an object without that component.
void SpawnManager::reviveHero(engine::GameObject* go, HT ht, int slot) {
    uiReviveSlot(ht, slot);
    auto* h = go->getComponent<HeroBase>();
    if (!h) return;
    h->_state = GameData::QishiState::Idle;
    h->dead = false;
    // Life is raised to at least 70 percent and never lowered: with a full life of 200, a hero at
    // 50 comes back with 140, while one at 180 keeps 180.
    if (h->_life_now < 0.7 * h->_life_begin) h->_life_now = 0.7 * h->_life_begin;
    // Runs after the life is raised, so the damage handling works from the new value.
    h->handle_damage(0);
    uiHeroOn(ht, slot);
    h->mainSkillTimer = 0;
    h->isOnline = true;
    h->seletHandle(false, false);
}

bool SpawnManager::heroSelected(engine::GameObject* go) const {
    const auto* m = go->getComponent<HeroHandlMSG>();
    return m && m->getHeroBollIns(1);
}

void SpawnManager::setHeroState(engine::GameObject* go, int state) {
    if (auto* h = go->getComponent<HeroBase>()) h->_state = static_cast<GameData::QishiState>(state);
}

void SpawnManager::setHeroOnline(engine::GameObject* go, bool on) {
    if (auto* h = go->getComponent<HeroBase>()) h->isOnline = on;
}

// Message 5 is the one used to deselect a unit, both by the selection branch of
// receiveSkillMessage and by noSelAllHero.
void SpawnManager::sendHeroMsg(engine::GameObject* go, int msg) {
    if (auto* m = go->getComponent<HeroHandlMSG>()) m->todoByMSG(msg);
}

void SpawnManager::heroAddFang(engine::GameObject* go, float amount, float seconds, bool healChance) {
    auto* h = go->getComponent<HeroBase>();
    if (!h) return;
    h->addFang(amount, seconds);
    if (healChance) h->addHpDL();
}

void SpawnManager::heroAddGong(engine::GameObject* go, float amount, float seconds) {
    if (auto* h = go->getComponent<HeroBase>()) h->addGong(amount, seconds);
}

void SpawnManager::heroTodoByType(engine::GameObject* go, int msgID, int lv) {
    if (auto* m = go->getComponent<HeroHandlMSG>()) m->todoByType(msgID, lv);
}

// Writes ratio only when it returns true. Soldiers, offline heroes and units with a full life of
// zero or less are refused; the last check also keeps the division valid.
bool SpawnManager::heroLifeRatio(engine::GameObject* go, double& ratio) const {
    const auto* h = go->getComponent<HeroBase>();
    if (!h || h->npt != GameData::NpcTp::hero || !h->isOnline || h->_life_begin <= 0) return false;
    ratio = h->_life_now / h->_life_begin;
    return true;
}

// The blade shares ownership of the record, so it stays valid after the skill event that launched
// it has returned. Callers pass a negative speed for a launch to the right and a positive one for
// the left.
void SpawnManager::setBlade(engine::GameObject* go, float speed, const std::shared_ptr<AttackEventArgs>& e) {
    if (auto* j = go->getComponent<PierceBlade>()) {
        j->speed = speed;
        j->args = e;
    }
}

// Called after the object has been placed, since launchHuixuan passes its current position as the
// start.
void SpawnManager::setBladeStart(engine::GameObject* go, engine::Vec3 start) {
    if (auto* b = go->getComponent<huixuandao>()) b->startPos = start;
}

// The dragon is marked online before resetIns applies its level, and is subscribed last, so its
// own attacks come back through the hub to littleDragonSkill.
void SpawnManager::setUpXiaolong(engine::GameObject* go, int lv) {
    auto* x = go->getComponent<Xiaolong>();
    if (!x) return;
    x->isOnline = true;
    x->resetIns(lv);
    subscribeSkills(go);
}

void SpawnManager::setQiZj(engine::GameObject* go, engine::Vec2 dir, const std::shared_ptr<AttackEventArgs>& e) {
    if (auto* q = go->getComponent<qiZjAtk>()) {
        q->_dir = dir;
        q->args = e;
    }
}
