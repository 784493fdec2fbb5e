#pragma once
// The battle's debug panel: an access-code field, shown only while the game
// state allows it, and a hidden group of cheat buttons that the right code
// unlocks (win, lose, speeds, a test wave, next wave, summon coins, a freeze
// of every monster, crystal skills, the hero-list log).
#include <string>

#include "core/BuffBean.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class SpawnManager;
class UIManager;
class ShuijingManager;
class EffectManager;
class AudioManager;
class SingtonData;

class AtstUIM : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;

    ObjRef passwor;  // the code field's group (field and confirm button)
    ObjRef guaBtns;
    std::string passStr;
    engine::Ref<SpawnManager> spm;
    engine::Ref<UIManager> uim;
    engine::Ref<ShuijingManager> shuij;
    engine::Ref<EffectManager> effMgr;
    engine::Ref<AudioManager> audio_m;
    SingtonData* sington = nullptr;

    // Every change of the field's text.
    void onEndpass(const std::string& valu);
    // The confirm button.
    void clSurePs();
    // The cheat buttons by number (1 to 8).
    void ATst2(int pam);
    // A crystal skill at its top level (1 to 6).
    void kaiguai(int pam);
    // The perk id that kaiguai(pam) grants; 0 for any other number.
    static int kaiguaiPerk(int pam);
    // Five seconds of freeze.
    static BuffBean freeze();

protected:
    void start() override;

private:
    bool codeMatches(const std::string& text) const;
    void unlock();
};
