#pragma once
// The settings screen on the lobby panel "setting": music and effect switches,
// the save reset behind a confirmation, the agreement, privacy and makers
// texts, the store-rating prompt and the developer check of the wave table.
// Files: SetMgr.cpp (screen), SetMgr_waves.cpp (wave-table check).
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class AudioManager;
class SingtonData;

class SetMgr : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;

    // Chapter-1 levels cleared above which the rating prompt appears.
    static constexpr int kRateAfter = 23;

    // The two looks of each switch, the pop-ups and the text panels.
    ObjRef effOn, effOff, musiOn, musiOff;
    ObjRef confirm, saygood, maker, agreeTxt, yinsiTxt;
    engine::Ref<AudioManager> audm;
    SingtonData* sington = nullptr;

    void EffOn();
    void EffOff();
    void MusicOn();
    void MusicOff();
    void ResetData();
    void clYes();
    void clNo();
    void clGoSay();
    void clNext();
    void clMaker();
    void chaMaker();
    void openTxtAgree();
    void chaTxtAgree();
    void openTxtYinsi();
    void chaTxtYinsi();
    void clBlank();

    // ---- Wave-table check (SetMgr_waves.cpp) ----
    // First-wave rows of every level checked: chapter 1 levels 1..25, then chapter 2 levels 1..35.
    static std::vector<int> levelRows();
    // Checks every level, keeps the faulty row ids in `lsEroCfg` and saves.
    void clTest();
    // Checks the waves of one level from its first-wave row; false when the
    // level cannot be read (no row, or a wave count that is not a number).
    bool clTest(int cfgid);

protected:
    void start() override;

private:
    void playSound(int number);
    void showSwitches();
    // A switch to its state: the save flag, its two looks, the save, the click.
    void setSwitch(bool& flag, bool on, const ObjRef& onLook, const ObjRef& offLook);
};
