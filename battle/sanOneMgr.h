#pragma once
// The perk picker on the battle screen's panel "sanOneUI": keeps the pools of
// perks still available, deals three, freezes the game while the player
// chooses and hands the chosen perk to the crystal.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class AudioManager;
class ShuijingManager;
class SingtonData;

class sanOneMgr : public engine::Behaviour {
public:
    // A crystal skill taken in this battle: its family number (110 ... 160)
    // and level (0 after the unlock, then 1 to 5).
    struct skIns {
        int type = 0;
        int lv = 0;
    };

    // ---- Fields, in declaration order ----
    engine::Ref<AudioManager> audio_m;
    engine::Ref<ShuijingManager> sjm;
    SingtonData* sington = nullptr;
    int nowSelID = 0;
    engine::Ref<engine::GameObject> btnVedio;
    engine::Ref<engine::GameObject> dimmer;  // dims the battle while a deal is up
    std::vector<engine::Ref<engine::GameObject>> lsBeans;
    std::vector<skIns> lsSelSkill;
    std::vector<int> lsSeled;
    std::vector<int> lsThisSan;
    std::vector<int> lsCmPool;
    std::vector<int> lsSkPool;
    std::vector<int> lstmpool;

    // Deals three perks and freezes the game 0.2 s later.
    void beanShowById();
    // The player chose perk `id` (bound to each card).
    void handClick(int id);
    // The take-all button.
    void getAll();
    // Applies perk `id` at once.
    void selAfter(int id);
    void perShowSet() {}

    // Fills lsThisSan with the next three perks by the skills taken so far.
    void selSange();

    // Perk number helpers.
    static bool isCommon(int id) { return id % 100 <= 9; }
    static bool isUnlock(int id) { return !isCommon(id) && id % 10 == 0; }
    static int familyOf(int id) { return id - id % 10; }

    // True while a deal is on screen and no perk has been chosen from it.
    bool waitingChoice() const { return dealOpen_ && nowSelID == 0; }
    // True from a deal until its perks are applied and the panel has gone.
    bool dealShown() const { return dealOpen_; }

    // The taps of the cards and the take-all button. A deal opens under the
    // player's finger: a press that began before it opened, or a tap in its
    // first kTapGuard seconds of real time, was meant for the battle.
    static constexpr float kTapGuard = 0.3f;
    // The deal has been on screen for kTapGuard seconds.
    bool guardOver() const;
    bool takesTap() const;
    void tapCard(int id);
    void tapTakeAll();

protected:
    void awake() override;

private:
    void fillPools();
    void record(int id);
    void closeWith(std::vector<int> ids);
    engine::Routine freezeLater();
    engine::Routine applyLater(int close);
    engine::Routine applyIfFrozen(int close);
    void applyChoice(int close);
    static int pick(const std::vector<int>& list);
    static int differentFrom(const std::vector<int>& list, int picked);
    void showTakeAll(bool on);
    void playSound(int n);

    bool dealOpen_ = false;  // a deal is on screen and not yet applied
    int dealId_ = 0;         // counts deals, so a late freeze knows its own
    float openedAt_ = 0;     // real time of the last deal
    // The choice waiting to be applied: its perks, the deal it closes, and a
    // count of choices so that the first of its two waits applies it once.
    std::vector<int> chosen_;
    int chosenDeal_ = 0;
    int closeId_ = 0;
    bool applied_ = true;
};
