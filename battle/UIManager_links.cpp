// The battle screen's calls into neighbours built in other folders: sound,
// floating texts, the perk picker, the reward screen, the video service, the
// crystal, the defence-mode panel and the heroes.
#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "battle/SuccedMgr.h"
#include "battle/UIManager.h"
#include "battle/piaozi.h"
#include "battle/sanOneMgr.h"
#include "combat/BuidUIMgr.h"
#include "combat/csk_luolei.h"
#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "core/UnitStates.h"
#include "core/ZarvoScript.h"
#include "core/cam_shake.h"
#include "core/gomore.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RefUi.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tagged.h"
#include "engine/Text.h"
#include "heroes/HeroBase.h"
#include "heroes/HeroHandlMSG.h"
#include "heroes/zhaohuan.h"

namespace {

// Returns null both for an empty panel reference and for a panel without the component, so the
// three succed calls below do nothing when there is no panel to drive.
SuccedMgr* succed(const engine::Ref<engine::GameObject>& panel) {
    return panel ? panel->getComponent<SuccedMgr>() : nullptr;
}

// Looked up by tag on each call instead of being cached, so the result can be null at any time and
// callers test it.
gomore* videoService(engine::Engine& e) {
    return engine::tagged<gomore>(e, GameData::tagGromo);
}

// The type is turned into a tag first, and the pair selects the controller. The result may be
// null, for instance for a hero that is not in the field, which is why each caller below checks
// it.
HeroBase* controllerOf(GameData::HeroType ht) { return CommonSet::getHero(ht, CommonSet::GetHeroTag(ht)); }

}  // namespace

// Fills the cached reference that the sound methods share. They call it again whenever the cache
// is empty, so a sound asked for before the audio object exists is dropped and a later one still
// gets through.
void UIManager::findAudio() {
    audio_m = engine::tagged<AudioManager>(engine(), GameData::tagAudio);
}

void UIManager::findCrystal() {
    // When there is no crystal object, shuij keeps whatever it held before. openCircleTwo and
    // showCirclePrices read this cache, so this must have run before they can touch the circles.
    if (engine::GameObject* go = shuijing.get()) shuij = go->getComponent<ShuijingManager>();
}

void UIManager::playSound(int n) {
    if (!audio_m) findAudio();
    if (AudioManager* a = audio_m.get()) a->playEffct(n);
}

void UIManager::stopAllMusic() {
    if (!audio_m) findAudio();
    if (AudioManager* a = audio_m.get()) a->stopAll();
}

void UIManager::playBgm(int track) {
    if (!audio_m) findAudio();
    if (AudioManager* a = audio_m.get()) a->playBgm(track);
}

void UIManager::resumeBgm(int track) {
    if (!audio_m) findAudio();
    if (AudioManager* a = audio_m.get()) a->resumeBgm(track);
}

void UIManager::piaoziShow(bool red, const std::string& text, float px, float py, float pz) {
    if (engine::GameObject* go = piaozi.get())
        if (auto* p = go->getComponent<::piaozi>()) p->showzi(red ? 1 : 0, text, px, py, pz);
}

// Mirrors the price label of each summoning circle onto a screen tag: visibility, text and
// position. The position is worked out once per call, so a tag follows its circle only as long as
// this keeps being called.
void UIManager::showCirclePrices() {
    ShuijingManager* c = shuij.get();
    if (!c || !engine::Camera::main(engine())) return;  // no field to stand over
    const engine::Ref<engine::GameObject>* circles[] = {&c->fazhen1, &c->fazhen2, &c->fazhen3, &c->fazhen4};
    // Bounded by the tag list and by the four circles, so a shorter list leaves the later circles
    // without a tag and extra tags are left untouched.
    for (std::size_t k = 0; k < circlePrices.size() && k < 4; ++k) {
        engine::GameObject* tag = circlePrices[k].get();
        engine::GameObject* circle = circles[k]->get();
        engine::Transform* price = circle ? circle->transform()->find("price") : nullptr;
        // False for a missing circle, a circle without a "price" child, or a label hidden itself
        // or through a parent. In each case the tag is hidden and the rest of the step skipped.
        const bool on = price && price->gameObject()->activeInHierarchy();
        if (tag) tag->setActive(on);
        if (!on || !tag) continue;
        const auto* src = price->gameObject()->getComponent<engine::Text>();
        // The text is compared first so that an unchanged price does not write to the label again.
        if (auto* t = tag->getComponentInChildren<engine::Text>(true); t && src && t->text() != src->text())
            t->setText(src->text());
        const engine::Vec2 at = CommonSet::WorldPointToScreenPoint(price->position());
        // Only x and y come from the projection. The tag keeps its own z, which holds its depth on
        // the canvas.
        tag->transform()->setPosition({at.x, at.y, tag->transform()->position().z});
    }
}

// A missing panel object or component counts as not shown.
bool UIManager::pickerShown() {
    engine::GameObject* go = sanOneUI.get();
    const sanOneMgr* m = go ? go->getComponent<sanOneMgr>() : nullptr;
    return m && m->dealShown();
}

void UIManager::sanOneDeal() {
    if (engine::GameObject* go = sanOneUI.get())
        if (auto* m = go->getComponent<sanOneMgr>()) m->beanShowById();
}

void UIManager::succedShow(int ifSuc) {
    if (SuccedMgr* m = succed(uiSuccess)) m->doShow(ifSuc);
}

void UIManager::succedRewardTiao() {
    if (SuccedMgr* m = succed(uiSuccess)) m->rewardTiao();
}

void UIManager::succedRewardFail() {
    if (SuccedMgr* m = succed(uiSuccess)) m->rewardFail();
}

// Needs the service, its topen object and the loaded flag together. A service that is present but
// has no loaded video gives false, so callers use this before showVideo.
bool UIManager::videoReady() {
    gomore* g = videoService(engine());
    return g && g->topen && g->topen->rewardVideoAdLoadSuccess;
}

void UIManager::showVideo(int videoType) {
    if (gomore* g = videoService(engine())) g->showExVedio(videoType);
}

void UIManager::crystalReborn() {
    if (auto* c = engine::tagged<ShuijingManager>(engine(), GameData::tagShuij)) c->ReBorn();
}

// A crystal that cannot be found counts as standing, so its absence alone never reads as a defeat.
// Exactly 0 life already counts as fallen.
bool UIManager::crystalFallen() const {
    const ShuijingManager* c = engine::tagged<ShuijingManager>(engine(), GameData::tagShuij);
    return c && c->sj_life_now <= 0;
}

// Opens the second circle for the sniper: the lock flag and line-up entry are set first, then the
// circle's own display is refreshed, 100 gold is added, and time is stopped last. Without a cached
// crystal only the display part is skipped.
void UIManager::openCircleTwo() {
    engine::setShown(teach4, true);
    sington->lockZhen2 = false;
    const auto sniper = GameData::HeroType::Jujishou;
    // The sniper takes entry 2, the one the crystal's second circle summons.
    if (sington->ls_hero_WtOn.size() < 3) sington->ls_hero_WtOn.resize(3, GameData::HeroType::Nobody);
    // With one hero in the list, the resize fills entry 1 with Nobody and makes entry 2 valid to
    // write. Heroes already listed keep their entries.
    sington->ls_hero_WtOn[2] = sniper;
    if (ShuijingManager* c = shuij.get()) {
        engine::setShown(c->lockzhen2, false);
        c->upCirclePrices();
        if (engine::GameObject* logo = c->herologo2.get()) {
            // The logo may be drawn by a canvas image or by a world sprite, so whichever component
            // is present gets the picture.
            if (auto* img = logo->getComponent<engine::Image>()) img->setSprite(CommonSet::getHeroLogo(sniper));
            if (auto* sr = logo->getComponent<engine::SpriteRenderer>()) sr->setSprite(CommonSet::getHeroLogo(sniper));
        }
    }
    sington->zhaoGold += 100;
    // The battle stays frozen until something sets the time scale again, as resumeBattle does.
    engine().time().setTimeScale(0);
}

void UIManager::rebornBuild() {
    if (engine::GameObject* panel = panalCard5.get())
        if (auto* m = panel->getComponent<BuidUIMgr>()) m->rebornBuid();
}

bool UIManager::heroBusy(GameData::HeroType ht) {
    // Without its object the hero cannot take the message: nothing is cast.
    if (!CommonSet::heroObj(ht)) return true;
    // An object without a controller counts as free, unlike a missing object above.
    HeroBase* h = controllerOf(ht);
    return h && (h->isbeCtrl || h->isMainSking);
}

bool UIManager::heroOnline(GameData::HeroType ht) {
    HeroBase* h = controllerOf(ht);
    return h && h->isOnline;
}

// False for a dead hero and for one without a controller, so a false result does not prove that
// the hero was ever summoned.
bool UIManager::heroAlive(GameData::HeroType ht) {
    HeroBase* h = controllerOf(ht);
    return h && !h->dead;
}

void UIManager::heroMessage(GameData::HeroType ht, int msg) {
    if (engine::GameObject* go = CommonSet::heroObj(ht)) unitMessage(go, msg);
}

void UIManager::heroSelect(GameData::HeroType ht) {
    if (HeroBase* h = controllerOf(ht)) h->selThis();
}

// The unit must not be null, since it is used at once; heroMessage checks before calling. A unit
// without the message component ignores the message.
void UIManager::unitMessage(engine::GameObject* unit, int msg) {
    if (auto* r = unit->getComponent<HeroHandlMSG>()) r->todoByMSG(msg);
}

// Tells the portal which hero to bring, by tag, and where to put it. The portal must not be null.
void UIManager::portalFor(engine::GameObject* portal, GameData::HeroType ht, engine::Vec3 at) {
    if (auto* z = portal->getComponent<::zhaohuan>()) {
        z->toUpHero = CommonSet::GetHeroTag(ht);
        z->toUpPos = at;
    }
}

// Sets the flag that heroOnline reads and puts the state to idle with it, so the sniper does not
// come online in a leftover state. The object must not be null.
void UIManager::setSniperOnline(engine::GameObject* sniper) {
    if (auto* h = sniper->getComponent<HeroBase>()) {
        h->isOnline = true;
        h->_state = GameData::QishiState::Idle;
    }
}

// A null effect is accepted here and simply gives no strike.
void UIManager::lightningInit(engine::GameObject* eff, engine::Vec3 at) {
    if (auto* strike = eff ? eff->getComponent<csk_luolei>() : nullptr) strike->initData(4, 1, 0.3f, at.x, at.y, at.z);
}

void UIManager::shakeCamera() {
    if (auto* s = engine::tagged<cam_shake>(engine(), GameData::tagMainCamera)) s->shake();
}
