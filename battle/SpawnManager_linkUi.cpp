// The director's calls into the battle screen.
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "core/GameEnums.h"
#include "core/GameTags.h"
#include "engine/Engine.h"
#include "engine/Tagged.h"

// Forwards the director's requests to the battle screen. findUi looks the screen up by tag and
// stores it in ui_m; the other methods read that reference on each call and skip the request when
// it is empty, so findUi has to run first for anything to show.
void SpawnManager::findUi() {
    ui_m = engine::tagged<UIManager>(engine(), GameData::tagUi);
}

// True means the panel was switched on and has at least one child. delayShowTch61 stops game time
// only on true, so an absent or empty panel doesn't freeze the battle.
bool SpawnManager::uiShowTchNe61() {
    UIManager* u = ui_m.get();
    engine::GameObject* p = u ? u->showTchNe61.get() : nullptr;
    if (!p) return false;
    p->setActive(true);
    return p->transform()->childCount() > 0;
}

void SpawnManager::uiShowTeach1() {
    if (UIManager* u = ui_m.get()) u->showTeach1();
}

void SpawnManager::uiUpdateNum(int kind) {
    if (UIManager* u = ui_m.get()) u->updateNum(kind);
}

// Waves 3 to 6 each have their own lesson, and wave 6 shows its one only while the knight is
// online and alive.
void SpawnManager::uiTutorialWave(int wave) {
    UIManager* u = ui_m.get();
    if (!u) return;
    switch (wave) {
        case 3: u->showTchNe7(); break;
        case 4: u->showT4(); break;
        case 5: u->showTeach6(); break;
        case 6:
            if (knightFighting()) u->showTianlong();
            break;
        default: break;
    }
}

void SpawnManager::uiDelayShowSanOne() {
    if (UIManager* u = ui_m.get()) u->delaySHowSOne();
}

void SpawnManager::uiShowSuccess() {
    if (UIManager* u = ui_m.get()) u->showSuccess(true, true);
}

// The hero is put in its slot first, then the logo at the position the screen reports for that
// kind is activated.
void SpawnManager::uiReviveSlot(GameData::HeroType ht, int slot) {
    if (UIManager* u = ui_m.get()) {
        u->upHeroOn(ht, slot);
        u->logoActive(u->getWhichPos(ht));
    }
}

void SpawnManager::uiHeroOn(GameData::HeroType ht, int slot) {
    if (UIManager* u = ui_m.get()) u->upHeroOn(ht, slot);
}
