/*
 * Looks up the battle's managers by tag and lets a matching code show a group of cheat buttons
 * that act on them. Text typed into the field goes through onEndpass, which stores it and compares
 * it at once; the confirm button compares the stored text again. Both paths need canGua to be set
 * in the shared game state, which start may switch on from the settings. Once shown, the buttons
 * call ATst2 and kaiguai with their number, and these skip a manager whose reference is empty.
 */
#include "tutorial/devtools/AtstUIM.h"

#include <exception>

#include "battle/ShuijingManager.h"
#include "battle/SpawnManager.h"
#include "battle/UIManager.h"
#include "combat/EffectManager.h"
#include "combat/GuaiCtrl.h"
#include "core/AudioManager.h"
#include "core/GameSettings.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/RefUi.h"
#include "engine/Tagged.h"
#include "engine/Time.h"

namespace {

template <class T>
engine::Ref<T> byTag(engine::Engine& e, const std::string& tag) {
    return engine::Ref<T>(engine::tagged<T>(e, tag));
}

}  // namespace

void AtstUIM::start() {
    spm = byTag<SpawnManager>(engine(), GameData::tagSpwan);
    uim = byTag<UIManager>(engine(), GameData::tagUi);
    shuij = byTag<ShuijingManager>(engine(), GameData::tagShuij);
    effMgr = byTag<EffectManager>(engine(), GameData::tagEff);
    audio_m = byTag<AudioManager>(engine(), GameData::tagAudio);
    // Must come before the lines below, which write and read canGua through this pointer.
    sington = SingtonData::getInstance();
    // The developer switch of the settings file lets the panel show.
    if (engine().service<GameSettings>().debugPanel) sington->canGua = true;
    if (passwor)
        if (auto* field = passwor->getComponentInChildren<engine::InputField>(true))
            field->onValueChanged.addListener([ref = engine::Ref<AtstUIM>(this)](const std::string& t) {
                if (AtstUIM* self = ref.get()) self->onEndpass(t);
            });
    engine::setShown(passwor, sington->canGua);
}

bool AtstUIM::codeMatches(const std::string& text) const {
    // Nothing unlocks while the panel is not allowed; the code is never logged.
    return sington && sington->canGua && text == engine().service<GameSettings>().debugCode;
}

void AtstUIM::unlock() { engine::setShown(guaBtns, true); }

// A match hides the field as well, whereas clSurePs unlocks and leaves the field as it is.
void AtstUIM::onEndpass(const std::string& valu) {
    passStr = valu;
    if (!codeMatches(passStr)) return;
    unlock();
    engine::setShown(passwor, false);
}

void AtstUIM::clSurePs() {
    if (codeMatches(passStr)) unlock();
}

BuffBean AtstUIM::freeze() {
    BuffBean bf;
    bf.initCtrl(5, true, 5);
    return bf;
}

// A time scale set here stays until something sets another: after 3 slows the game to 0.1, buttons
// 4, 5 and 7 put it back to 1 and 8 makes it 1.2.
void AtstUIM::ATst2(int pam) {
    engine::Time& time = engine().time();
    switch (pam) {
        case 1:
            // The freeze goes to list entries that still have an object with a GuaiCtrl; the
            // others are passed over.
            if (SpawnManager* s = spm.get())
                for (const auto& g : s->guaiStructList)
                    if (g.obj)
                        if (auto* gc = g.obj->getComponent<GuaiCtrl>()) gc->handBuffs(freeze());
            break;
        case 2:
            if (UIManager* u = uim.get()) u->showSuccess(true, true);
            break;
        case 3: time.setTimeScale(0.1f); break;
        case 4:
            if (UIManager* u = uim.get()) u->showSuccess(false, true);
            time.setTimeScale(1);
            break;
        case 5:
            // Chapter 1 has no level 26 in the shipped table: a missing row spawns nothing.
            if (SpawnManager* s = spm.get()) {
                // Catching the exception here lets the time scale below be reset even when no wave
                // was added.
                try {
                    s->testAddGuai(1, 26, 1);
                } catch (const std::exception& ex) {
                    engine::log::warning(std::string("debug panel: no test wave: ") + ex.what());
                }
            }
            time.setTimeScale(1);
            break;
        case 6: sington->zhaoGold = 999; break;
        case 7:
            if (SpawnManager* s = spm.get()) s->OnClickNX();
            time.setTimeScale(1);
            break;
        case 8:
            sington->zhaoGold = 999;
            time.setTimeScale(1.2f);
            break;
        default: break;
    }
}

int AtstUIM::kaiguaiPerk(int pam) {
    static const int perks[] = {145, 125, 135, 115, 165, 155};
    // The range check guards the table index: 1 gives 145, 6 gives 155, and 0 or 7 gives 0, on
    // which kaiguai returns without granting anything.
    return pam >= 1 && pam <= 6 ? perks[pam - 1] : 0;
}

void AtstUIM::kaiguai(int pam) {
    const int perk = kaiguaiPerk(pam);
    if (perk == 0) return;
    if (ShuijingManager* s = shuij.get()) s->doBySanone(perk);
}
