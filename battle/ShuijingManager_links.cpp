// The crystal's calls into its neighbours: wave director, monsters, effect
// factory, sound player, battle screen, camera and heroes.
#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "combat/DiboCtrl.h"
#include "combat/EffectManager.h"
#include "combat/EneBeDam.h"
#include "combat/GuaiBase.h"
#include "combat/UseOnceNew.h"
#include "combat/ZhuiZong.h"
#include "combat/zidan_crystl.h"
#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "core/cam_shake.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Tagged.h"
#include "engine/Transform.h"
#include "heroes/HeroBase.h"
#include "heroes/zhaohuan.h"

// Connects the crystal to the managers and components around it, so the rest of the class need not
// know their types. This method fills the references that the wrappers below rely on, finding the
// managers by tag, with the shared EffectManager instance as a fallback. Each wrapper checks its
// manager or component and quietly does nothing, or returns null or an empty list, when it is
// absent. It must run before taps or hits are handled, since singlData is used there without a
// check.
void ShuijingManager::findManagers() {
    singlData = SingtonData::getInstance();
    spm = engine::tagged<SpawnManager>(engine(), GameData::tagSpwan);
    effMgr = engine::tagged<EffectManager>(engine(), GameData::tagEff);
    if (!effMgr) effMgr = EffectManager::Instance.get();
    ui_game = engine::tagged<UIManager>(engine(), GameData::tagUi);
    audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
}

namespace {
// Passes null straight through, so the three effect getters can wrap a factory call without
// testing its result.
engine::GameObject* placed(engine::GameObject* go, engine::Vec3 pos) {
    if (go) go->transform()->setPosition(pos);
    return go;
}
}  // namespace

// May return null, either for want of a factory or because the factory gave nothing, so callers
// test the result before using it.
engine::GameObject* ShuijingManager::effect(int n, engine::Vec3 pos) {
    auto* f = effMgr.get();
    return f ? placed(f->getEffct(n), pos) : nullptr;
}

engine::GameObject* ShuijingManager::effect2(int n, engine::Vec3 pos) {
    auto* f = effMgr.get();
    return f ? placed(f->getEff2(n), pos) : nullptr;
}

engine::GameObject* ShuijingManager::buffMark(int n, engine::Vec3 pos) {
    auto* f = effMgr.get();
    return f ? placed(f->getBuff(n), pos) : nullptr;
}
void ShuijingManager::sound(int n) {
    if (auto* a = audio_m.get()) a->playEffct(n);
}

void ShuijingManager::sound2(int n) {
    if (auto* a = audio_m.get()) a->playEff2(n);
}
void ShuijingManager::shake() {
    if (auto* s = engine::tagged<cam_shake>(engine(), GameData::tagMainCamera)) s->shake();
}

void ShuijingManager::refuse(const std::string& why) {
    if (auto* ui = ui_game.get()) ui->showRefusal(why);
}

void ShuijingManager::showBuzu() {
    if (auto* ui = ui_game.get()) ui->showBuzu();
}

void ShuijingManager::showDefeat() {
    if (auto* ui = ui_game.get()) ui->delyShowSc(0);
}

void ShuijingManager::showTeach5() {
    if (auto* ui = ui_game.get()) ui->showTeach5();
}

void ShuijingManager::showUpText() {
    if (auto* ui = ui_game.get())
        if (auto* t = ui->upText.get()) t->setActive(true);
}

// Without a battle screen the previous ids stay in place. They are copies, so they have to be
// fetched again when the screen's cards change.
void ShuijingManager::cardIdsFromScreen() {
    if (auto* ui = ui_game.get()) {
        CardID_1 = ui->CardID_1;
        CardID_2 = ui->CardID_2;
        CardID_3 = ui->CardID_3;
    }
}

// Takes hero numbers 1 to 3; any other number is ignored.
void ShuijingManager::heroSkill(int which) {
    auto* ui = ui_game.get();
    if (!ui) return;
    if (which == 1)
        ui->onHero1_skill();
    else if (which == 2)
        ui->onHero2_skill();
    else if (which == 3)
        ui->onHero3_skill();
}
// Maps a perk id to one upgrade call on a single hero. Ids outside the list change nothing, as do
// objects without a HeroBase.
void ShuijingManager::heroPerk(engine::GameObject* hero, int id) {
    auto* hb = hero->getComponent<HeroBase>();
    if (!hb) return;
    switch (id) {
        case 101: hb->soGgong10(); break;
        case 102: hb->soGgSped10(); break;
        case 103: hb->soGBao10(); break;
        case 105: hb->soGgCd10(); break;
        case 202: hb->soFHp10(); break;
        case 203: hb->soFFang20(); break;
        default: break;
    }
}

// Hands the portal what it needs for the summon: the hero's tag in place of its kind, the target
// position, and the logo slot, which heroSummonAt gives as 2 for circle 1 and 3 for circle 2.
void ShuijingManager::setPortal(engine::GameObject* portal, GameData::HeroType kind, engine::Vec3 pos, int logoPos) {
    if (auto* z = portal->getComponent<zhaohuan>()) {
        z->toUpHero = CommonSet::GetHeroTag(kind);
        z->toUpPos = pos;
        z->logoPos = logoPos;
    }
}

void ShuijingManager::heroesStand() {
    if (auto* s = spm.get()) s->CtrlHeroStand();
}

// Collects plain pointers for immediate use; the list does not keep the heroes alive.
std::vector<engine::GameObject*> ShuijingManager::onlineHeroes() const {
    std::vector<engine::GameObject*> out;
    if (auto* s = spm.get())
        for (const auto& h : s->heroListOnline)
            if (auto* go = h.obj.get())
                if (auto* hb = go->getComponent<HeroBase>(); hb && hb->npt == GameData::NpcTp::hero) out.push_back(go);
    return out;
}

void ShuijingManager::knockBack(engine::GameObject* guai) {
    if (auto* gb = guai->getComponent<GuaiBase>()) gb->jitui_ddt(true);
}

// The monster's own handBuffs decides what the record does; the crystal just passes it on.
void ShuijingManager::slowGuai(engine::GameObject* guai, const BuffBean& bf) {
    if (auto* gb = guai->getComponent<GuaiBase>()) gb->handBuffs(bf);
}

// The crystal's own object goes along as the sender of the hit.
void ShuijingManager::hitGuai(engine::GameObject* guai, const std::shared_ptr<AttackEventArgs>& record) {
    if (auto* d = guai->getComponent<EneBeDam>()) d->eneBeDam(gameObject(), record);
}

// Gives a freshly made shot its target and its damage record. The record is a shared pointer, so
// it outlives the routine that built it.
void ShuijingManager::setShot(engine::GameObject* shot, engine::GameObject* target,
                              const std::shared_ptr<AttackEventArgs>& record) {
    if (auto* z = shot->getComponent<zidan_crystl>()) {
        z->targetObj = target;
        z->args = record;
    }
}

// Same handover as setShot, but for shots driven by ZhuiZong; on a shot without that component
// nothing is set.
void ShuijingManager::setHoming(engine::GameObject* shot, engine::GameObject* target,
                                const std::shared_ptr<AttackEventArgs>& record) {
    if (auto* z = shot->getComponent<ZhuiZong>()) {
        z->targetObj = target;
        z->args = record;
    }
}

// The wave counterpart, for objects driven by DiboCtrl. The caller has to pick the setter that
// matches the component on the prefab.
void ShuijingManager::setWave(engine::GameObject* wave, engine::GameObject* target,
                              const std::shared_ptr<AttackEventArgs>& record) {
    if (auto* d = wave->getComponent<DiboCtrl>()) {
        d->targetObj = target;
        d->args = record;
    }
}

void ShuijingManager::replayFeng() {
    auto* go = effFeng.get();
    if (!go) return;
    // One scene object is reused for every cast, so it is switched on again here instead of being
    // created.
    go->setActive(true);
    // UseOnceNew takes precedence and restarts the effect itself; the animation is played directly
    // just when that component is missing.
    if (auto* once = go->getComponent<UseOnceNew>())
        once->reinit();
    else if (auto* anim = go->getComponent<engine::SkeletonAnimation>())
        anim->play("Sprite", false);
}
