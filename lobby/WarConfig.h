#pragma once
// The pre-battle panel: difficulty tabs with their locks, the hero slots and
// pool, the hand-card slots and pool (or the building slots in defence
// levels), the drop preview, the sweep and the start button.
// Files: WarConfig_open.cpp (opening, tabs, difficulty locks, closing),
// WarConfig_heroes.cpp (hero slots, pool, line-up tutorial),
// WarConfig_cards.cpp (card slots, pool, slot unlock),
// WarConfig_start.cpp (start button), WarConfig_drops.cpp (drop list,
// preview, sweep, ticket video).
#include <string>
#include <vector>

#include "core/GameEnums.h"
#include "core/goodData.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class AudioManager;
class SingtonData;

class WarConfig : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;

    // Where the closed panel waits (world position).
    static constexpr engine::Vec3 kParkedPos{0, 2000, 0};

    // Hero index 1-10 of each HeroType 0-11 (entry 4 is never used).
    static int heroIndexOf(GameData::HeroType ht);
    // Pool position 0-7 of a hero (-1 for a hero without a pool cover).
    static int poolIndexOf(GameData::HeroType ht);
    // The fixed hand shown in a card-mode level (empty for other levels).
    static const std::vector<int>& fixedHand(int chapter, int level);
    // Price in diamonds of the card slot 3-8 (0 for other slots).
    static int slotPrice(int rank);

    // ---- State ----
    GameData::HeroType wtHero1_type = GameData::HeroType::Nobody;
    GameData::HeroType wtHero2_type = GameData::HeroType::Nobody;
    GameData::HeroType wtHero3_type = GameData::HeroType::Nobody;
    GameData::HeroType wtHero4_type = GameData::HeroType::Nobody;
    int whichHeroBtn = 1;
    GameData::HeroType selType = GameData::HeroType::Nobody;
    int whichCardBtn = 1;
    int beforCdID = 0;
    int selCdID = 0;
    int priceZ = 0;
    bool ifSaod = false;

    SingtonData* sington = nullptr;
    engine::Ref<AudioManager> audio_m;

    // ---- Objects of the scene ----
    ObjRef btnMod, btnMods, btnRewd, btnRewds, upMod, upRewad;
    ObjRef btnCom, btnComs, btnNan, btnNans, btnDiyu, btnDiyus, lockNan, lockDiyu;
    ObjRef guoguanTitle, guoguanText, dayRd;  // texts
    ObjRef showHero, showHero_m3;
    ObjRef wtHero1, wtHero2, wtHero3, wtHero4;  // slot images
    ObjRef lockHero1, lockHero2, lockHero3;
    std::vector<ObjRef> lsLockHeroPool;  // by pool order (heroPool)
    std::vector<ObjRef> lsHerShowLv;     // level labels, by pool order
    std::vector<ObjRef> lsHerWtonLv;     // 3 slot level labels
    ObjRef selCard, showBing;
    std::vector<ObjRef> lsCardShowLock;  // by card id - 1, 19
    std::vector<ObjRef> lsCardShowLv;    // by card id - 1, 19
    ObjRef wtCard1, wtCard2, wtCard3, wtCard4, wtCard5, wtCard6, wtCard7, wtCard8;
    std::vector<ObjRef> lsCardWton;     // the eight slot images
    std::vector<ObjRef> lsLockCardImg;  // 7 covers over slots 2-8
    ObjRef sureUnlock, txtZuan;
    ObjRef selBuid, showBuid;
    ObjRef tipKapai, tipCfgHero, tipCfgCard;
    ObjRef uiTiaozh;
    ObjRef tchNe41, tchNe51, btnKp;
    ObjRef teachCfgHero, teachCfgCard;
    // Drops and sweep.
    ObjRef dropFirst, txtPer, txtNum, dropGold, dropZuan;
    ObjRef showGet, drop1, drop2, drop3;
    ObjRef txtStart, txtSaod, txtSaoNum, btnSaoVedio;

    // ---- Opening, tabs, locks, closing (WarConfig_open.cpp) ----
    void comBtnRd();
    void clBtnMod();
    void clBtnRewd();
    void clDegCom();
    void clDegNan();
    void clDegDiyu();
    void upLockDegre();
    void chaTipsKapai();
    void chaTipsCfgHero();
    void chaTipsCfgCard();
    void palyAu();
    void chaWc();
    void TeachNe4_1() {}
    void clSaoVedio() {}
    void upCardLv() {}

    // ---- Hero slots and pool (WarConfig_heroes.cpp) ----
    void initWCByRd();
    void setHeroCfg();
    void selHeroByRull(int which, GameData::HeroType ht);
    void cl_pos_hero_1();
    void cl_pos_hero_2();
    void cl_pos_hero_3();
    void cl_pos_hero_4() {}
    void cl_poolHero(int id);
    void upByHero(int which, GameData::HeroType ht);
    void upHerWtonLv();
    void upHerShowLv();
    void upLockState();
    void chaHeroPanel();
    void TeachCfgCl1();
    void TeachCfgCl2();
    void TeachCfgCd1();
    void TeachCfgCd2();

    // ---- Card slots and pool (WarConfig_cards.cpp) ----
    void upCardState();
    // Card slots open: the hand's count, or more when slots were bought (at most 8).
    int openCardSlots() const;
    void setCardByCfg();
    void setLkZuan();
    void unlockCdImg(int num);
    void cl_pos_Card(int which);
    void cl_poolCard(int cdid);
    void clLockCard(int rank);
    void clSureYes();
    void clSureNo();
    void chaCardPanel();

    // ---- Start (WarConfig_start.cpp) ----
    // True when the saved line-up fills the slots the unlocked heroes open.
    bool lineUpComplete() const;
    void mainBattleClick();

    // ---- Drops and sweep (WarConfig_drops.cpp) ----
    void upDropBylv();
    void setLsDrop(int ifNew, int degre);
    void setDrop();
    void upSao(bool ifNew);
    // True when the drop list has a shape the sweep pays (three entries, or
    // the single entry of a challenge level).
    bool canSweep() const;
    void showGetUI();
    void getGood(const goodData& gd);
    void rewardSaoVedio();
    // Gold or diamonds of a level scaled by difficulty and first clear, in
    // single precision, truncated.
    static int scaleDrop(int amount, float mult);

protected:
    void awake() override;
    void start() override;

private:
    engine::Routine delShow(float tm, ObjRef gd);
    void playSound(int number);
    void loadBattle();
    void showCardRow();
    void showBuidRow();
    void tabReset();
    // Marks the tab of the difficulty `d` as the chosen one.
    void showDegree(GameData::EasyLv d);
    void showFixedHand();
    ObjRef heroSlot(int which) const;
    GameData::HeroType& heroSlotType(int which);
    bool isCardMode() const;
    void setLockDegre(bool nanLocked, bool diyuLocked);
};
