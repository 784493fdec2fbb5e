// The hero bar: slot portraits, fallen-hero shades and the main-skill buttons.
#include <string>

#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "combat/EffectManager.h"
#include "core/CommonSet.h"
#include "core/HeroTags.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Image.h"

namespace {

// Keeps track of which hero sits in which slot, paints the portraits and turns button presses into
// hero actions. The slot fields heroType1 to heroType5 are the shared state: upHeroOn and the
// onHero methods write them, while the skill and selection methods read them through slotHero.
// Heroes are reached through the spawn manager's online list or through messages, and one that is
// not online yet can be brought in through a portal.
void setSprite(const engine::Ref<engine::GameObject>& r, const std::string& sprite) {
    if (engine::GameObject* go = r.get())
        if (auto* img = go->getComponent<engine::Image>()) img->setSprite(sprite);
}

}  // namespace

// Nobody stands for an empty or unknown slot, and callers return on it. Slots 4 and 5 hold a hero
// but have no portrait in setSlotIcon.
GameData::HeroType UIManager::slotHero(int slot) const {
    switch (slot) {
        case 1: return heroType1;
        case 2: return heroType2;
        case 3: return heroType3;
        case 4: return heroType4;
        case 5: return heroType5;
        default: return GameData::HeroType::Nobody;
    }
}

// Writes the left and right button together, so both bars show the same hero.
void UIManager::setSlotIcon(int slot, const std::string& sprite) {
    switch (slot) {
        case 1: setSprite(leftBtn_1, sprite); setSprite(rightBtn_1, sprite); break;
        case 2: setSprite(leftBtn_2, sprite); setSprite(rightBtn_2, sprite); break;
        case 3: setSprite(leftBtn_3, sprite); setSprite(rightBtn_3, sprite); break;
        default: break;
    }
}

void UIManager::upHeroOn(GameData::HeroType ht, int slot) {
    whichLogo = slot;
    switch (slot) {
        case 1: heroType1 = ht; setSlotIcon(1, CommonSet::getHeroLogo(ht)); break;
        case 2: heroType2 = ht; setSlotIcon(2, CommonSet::getHeroLogo(ht)); break;
        case 3:
            heroType3 = ht;
            // The slot remembers its hero either way, but the portrait changes only once that hero
            // is online. onHero3 sets the portrait itself when it summons.
            if (heroOnline(ht)) setSlotIcon(3, CommonSet::getHeroLogo(ht));
            break;
        default: break;
    }
}

// The first match wins. 4 means the hero is in none of the first three slots, not that slot 4 was
// checked.
int UIManager::getHerPos(GameData::HeroType ht) const {
    if (heroType1 == ht) return 1;
    if (heroType2 == ht) return 2;
    if (heroType3 == ht) return 3;
    return 4;
}

// For callers that need a slot with a portrait: a hero outside the first three counts as slot 1.
int UIManager::getWhichPos(GameData::HeroType ht) const {
    const int p = getHerPos(ht);
    return p == 4 ? 1 : p;
}

void UIManager::logoHei(int slot) {
    // The range check matters because the overlay numbers go on to 4 to 6, which are the hand
    // cards.
    if (slot < 1 || slot > 3) return;
    if (engine::GameObject* shade = overlayShowContainer(slot)) shade->setActive(true);
}

void UIManager::logoActive(int slot) {
    if (slot < 1 || slot > 3) return;
    if (engine::GameObject* shade = overlayShowContainer(slot)) shade->setActive(false);
}

// A main skill costs 30 of douNum. With 45 the first cast leaves 15 and the next is refused. The
// busy check comes before the charge, so a press during another action costs nothing.
void UIManager::castMainSkill(int slot) {
    const GameData::HeroType ht = slotHero(slot);
    if (ht == GameData::HeroType::Nobody || sington->douNum < 30) return;
    if (heroBusy(ht)) return;
    heroMessage(ht, 4);
    sington->douNum -= 30;
    sington->upJobFishData(15);
}

void UIManager::onHero1_skill() { castMainSkill(1); }
void UIManager::onHero2_skill() { castMainSkill(2); }
void UIManager::onHero3_skill() { castMainSkill(3); }

void UIManager::onSelHero(int slot) {
    const GameData::HeroType ht = slotHero(slot);
    if (ht == GameData::HeroType::Nobody) return;
    // A fallen hero may still be listed as online, so both conditions are needed.
    if (heroOnline(ht) && heroAlive(ht)) heroSelect(ht);
}

void UIManager::cansleSeletHero() {
    SpawnManager* s = spm.get();
    if (!s) return;
    const auto online = s->heroListOnline;  // a deselect may change the list
    for (const auto& h : online)
        if (engine::GameObject* go = h.obj.get()) unitMessage(go, 5);
}

// The hero is not created here: the portal effect receives the type and the position. Without an
// effect manager or portal, nothing is summoned.
void UIManager::zhaohuan(float px, float py, float pz, GameData::HeroType ht) {
    EffectManager* em = effMgr.get();
    if (!em) return;
    engine::GameObject* portal = em->getEffct(20);
    if (!portal) return;
    portal->transform()->setPosition({px, py, pz});
    portalFor(portal, ht, {px, py, pz});
}

void UIManager::onHero1() {
    whichLogo = 1;
    if (heroType1 == GameData::HeroType::Qishi) heroObj = engine().findWithTag(GameData::heroTagQishi);
    if (SpawnManager* s = spm.get()) s->selectHero(heroType1);
}

// One button, two uses: it selects the mage when online and otherwise summons him. The portrait is
// set right after the summon starts, without waiting for him to arrive.
void UIManager::onHero2() {
    whichLogo = 2;
    heroType2 = GameData::HeroType::Fashi;
    if (heroOnline(GameData::HeroType::Fashi)) {
        if (SpawnManager* s = spm.get()) s->selectHero(GameData::HeroType::Fashi);
    } else {
        zhaohuan(-1, -0.5f, 0, GameData::HeroType::Fashi);
        setSlotIcon(2, CommonSet::getHeroLogo(GameData::HeroType::Fashi));
    }
}

void UIManager::onHero3() {
    whichLogo = 3;
    heroType3 = GameData::HeroType::Tiejuren;
    if (heroOnline(GameData::HeroType::Tiejuren)) {
        if (SpawnManager* s = spm.get()) s->selectHero(GameData::HeroType::Tiejuren);
    } else {
        zhaohuan(-1, 1.5f, 0, GameData::HeroType::Tiejuren);
        setSlotIcon(3, CommonSet::getHeroLogo(GameData::HeroType::Tiejuren));
    }
}

// Unlike slots 2 and 3, no portal is used: the sniper must already be in the scene, is found by
// tag, moved into place and entered in the online list here. Without that entry, code that walks
// the list, such as cansleSeletHero, would pass him over.
void UIManager::onHero4() {
    whichLogo = 4;
    heroType4 = GameData::HeroType::Jujishou;
    engine::GameObject* sniper = engine().findWithTag(CommonSet::GetHeroTag(GameData::HeroType::Jujishou));
    if (!sniper) return;
    setSniperOnline(sniper);
    sniper->transform()->setPosition({-2, 0.5f, 0});
    if (SpawnManager* s = spm.get()) {
        SpawnManager::HeroStruct h;
        h.setValue(sniper, static_cast<int>(GameData::HeroType::Jujishou));
        s->heroListOnline.push_back(h);
    }
}
