#pragma once
// The lobby controller on the object "Canvas" of the scene "0508": the start
// sequence, full-screen panels shown by position, the main menu and its
// locks, the top bar, the fish pop-up, and the two chapter maps.
// Files: UISetting.cpp (start, frame, top bar), UISetting_menu.cpp (menu and
// close buttons), UISetting_map.cpp (level map), UISetting_idle.cpp (idle gold),
// UISetting_hero.cpp (hero page: middle column, tabs, statistics, relic) and
// UISetting_equip.cpp (its equipment panel).
#include <string>
#include <vector>

#include "core/GameEnums.h"
#include "core/goodData.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class AudioManager;
class EquipShow;
class EquipHuan;
class heroSkillMgr;
class SingtonData;
class UiTools;
class HondMgr;

class UISetting : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;

    // Rounds per chapter and the distance between two rounds on each strip.
    static constexpr int kRounds1 = 25;
    static constexpr int kRounds2 = 35;
    static constexpr float kStep1 = 150.4762f;
    static constexpr float kStep2 = 188.57143f;

    // Icon kind of each round (round 1 first) and the mode of a round.
    static const std::vector<int>& modList(int chapter);
    static GameData::RoundMod roundModOf(int chapter, int rd);
    // Strip offset for the last round started.
    static float scrollOffset(int chapter, int lastRound);

    SingtonData* sington = nullptr;
    engine::Ref<AudioManager> audio_m;
    engine::Ref<UiTools> uit;
    engine::Vec3 onlinePos_hero;
    engine::Vec3 offlinePos_hero{-2100, 2100, 0};

    // Full-screen panels.
    ObjRef hero, shop, setting, renwu, chengjiu, kapai, zhuzao, tiaozhan, qiyuan, qiandao, zhiyuan, gongao;
    ObjRef jiemian, jiemBack;
    // Inner pop-ups of the hero page.
    ObjRef eq_info, eqPool, eqIns1, eqIns2, upJieShow;
    ObjRef outGold, outZuan;
    // Locked menu buttons; child 1 of each is its lock icon.
    ObjRef btnKp, btnDz, btnTz;
    engine::Ref<engine::Text> jindu1, jindu2;
    ObjRef uiFishGet;
    engine::Ref<engine::Image> logoFish;
    ObjRef tchNe3_1, tchNe3_2;
    ObjRef hdMgr;
    GameData::HeroType selheroType = GameData::HeroType::Qishi;
    GameData::Btn_now_show btn_now = GameData::Btn_now_show::zhuangbei;
    float tmTitl = 0;

    // ---- Idle gold (UISetting_idle.cpp) ----
    ObjRef goldPage, guaGold, uiOffgold, btnOffVedio;
    engine::Ref<engine::Text> guahour, guamini, guasecond, txOffgold, txOffZuan, txOffOher;
    engine::Ref<engine::Image> logoOher;
    int num_hour = 0, num_mini = 0, num_second = 0;
    bool ifTimeGo = false;
    float guaTimer = 0;
    float gpTimer = 0;
    std::vector<int> lsPao;
    // The offline pop-up waits for its collect or its video (each pays once).
    bool offOpen = false;
    // Coins of the doubled burst still flying.
    int doubleInFlight = 0;
    void creatPao(int gold);
    void udTimeSemp(int gold);
    void getOffGold();
    void clVedioOffgold();
    void rewardOffDouble();
    void getGood(const goodData& gd);
    void tchOffgoldShow();
    void showPaoRate();
    // The 50-second step of the frame.
    void paoStep();
    // A coin of the burst at a point of the coin area; an arrived coin's pay.
    void makeCoin(engine::Vec3 at, int price, bool doubled);
    void coinArrived(int price, bool doubled);
    void burstAll(bool doubled);
    // paoPer, put back to 1 when it is not a finite positive number.
    float paoMultiplier();

    // Level map, chapter 1 / chapter 2.
    ObjRef scrol_sc1, scrol_sc2;
    ObjRef jiembg1, jiembg2;
    ObjRef rdAll_sc1, rdAll_sc2;
    std::vector<engine::Ref<engine::Image>> lsCry_sc1, lsCry_sc2;
    std::vector<engine::Ref<engine::Image>> lsXian_sc1, lsXian_sc2;
    std::vector<ObjRef> lsQuan_sc1, lsQuan_sc2;
    // The chapter buttons (child "sel" marks the chapter on show) and the notice of a locked round.
    ObjRef btnSc1, btnSc2, mapLock;
    // The pre-battle panel.
    ObjRef warCfg;

    // ---- Menu (UISetting_menu.cpp) ----
    void mainHeroClick();
    void mainShopClick();
    void mainSettingClick();
    void mainRenwuClick();
    void mainCheJiuClick();
    void mainKapaiClick();
    void mainZhuzaoClick();
    void mainQiandaoClick();
    void mainTiaozhClick();
    void mainQiyuanClick();
    void mainZhiyClick();
    void mainGongClick();
    void chaAllUi();
    void chaAllCardModel();

    void minorChaHero();
    void minorChaShop();
    void minorChaKapai();
    void minorChaSetting();
    void minorChaRenwu();
    void minorChaChej();
    void minochaZhuzao();
    void minochaQiandao();
    void minochaZhiy();
    void minochaTiaozhan();
    void minorChaQiyuan();
    void chaGongao();

    void roundBtn1();
    void chaJiemian();
    void quitGame();
    void gotoQQ();
    void blankClick();
    void showGetFish(int which);
    void DoByReset();
    void upHondHero();
    void upHdEqLan();
    void upHdSkLan();
    void upHdUpLock();
    void upAllLogoHd();
    void clShowNe3_1();
    void doInitHero();
    void gotoScene();

    // ---- Start and frame (UISetting.cpp) ----
    void updateTitle();
    // The menu locks from the rounds of chapter 1 cleared.
    void setMenuLocks();
    void setProgressLabels();

    // ---- Level map (UISetting_map.cpp) ----
    void scene_btn_1();
    void scene_btn_2();
    void scene_btn_3();
    void ACl_Sc1_Rd(int rd);
    void ACl_Sc2_Rd(int rd);
    void showUI_rd();
    void adapPos();

    // ---- Idle gold (UISetting_idle.cpp) ----
    void handPaoTime();
    void reMakePao();
    void upPaoTimer();

    // ---- Hero page (UISetting_hero.cpp) ----
    // List buttons and portraits, by hero kind (HondMgr::heroOrder order).
    std::vector<ObjRef> lsHeroBtn;
    std::vector<engine::Ref<engine::Image>> lslogoNorm;
    std::vector<ObjRef> lsModel;  // one model per hero, in list order
    ObjRef model_qishi, model_dilong, model_tianl, model_tiejuren, model_guiwu, model_yuangu, model_cike,
        model_jujishou, model_fashi, model_zhongj;
    std::vector<engine::Ref<engine::Image>> lsStar;
    engine::Ref<engine::Text> mid_level, mid_name, mid_btn_text, mid_card_t1, mid_card_t2;
    engine::Ref<engine::Image> mid_card_logo, mid_card_per;
    ObjRef mid_btn_price, mid_card_show, mid_btn;
    ObjRef zb, zb_s, sk, sk_s, sts, sts_s;
    ObjRef heroIns, heroEquips, heroSkills, heroSTs;
    engine::Ref<engine::Text> life_Tx, gong_Tx, gong_type, baoji_Tx, wufang_Tx, mofang_Tx, shanbi_Tx, hpAdd_Tx,
        gongAdd_Tx, wfAdd_Tx, mfAdd_Tx;
    ObjRef upEffObj, buzu_gold, buzu_card;
    engine::Ref<engine::Text> gongTxt;
    std::vector<engine::Ref<engine::Text>> lsInsObef, lsInsOAft;
    std::vector<int> lsInsBef, lsInsAfter;
    engine::Ref<engine::Image> sts_logo;
    engine::Ref<engine::Text> sts_show, sts_price, stsLock, stsAll, stsNeed;
    ObjRef sts_BtnUp, stsCom, stsSure, btnSure, upQuan1;
    std::vector<engine::Ref<engine::Image>> lsStsQuan;
    int upPriceSts = 0;
    // Recorded on-screen places of the tab buttons and tab contents.
    engine::Vec3 posZb, posSk, posSts, posIns, posEquips, posSkills, posSTs, posEqInfo;
    engine::Ref<heroSkillMgr> skillMgr;

    void doByHero();
    void doByHero(GameData::HeroType ht);
    void doByHero_mid(GameData::HeroType ht);
    void doBySelect(GameData::Btn_now_show tab, GameData::HeroType ht);
    void upAllLogo();
    void upLogo(GameData::HeroType ht);
    void reRangeBtn();
    void reRangeBtn(GameData::Btn_now_show tab);
    void hideAllHero();
    void showThisHero(GameData::HeroType ht);
    void showHow(int stars);
    void heroBtnClick(GameData::HeroType ht);
    void herBtn_zhuangbClick();
    void herBtn_skillClick();
    void herBtn_stsClick();
    void up_btn_hero();
    void resetIns(GameData::HeroType ht);
    void resetSts(GameData::HeroType ht);
    void clUpSts();
    void clUpSure();
    void clUpSVideo();
    void showUpJie();
    void showUpEff();
    // Records the on-screen places of the page's inner parts (lobby start).
    void recordHeroPlaces();

    // ---- Equipment panel (UISetting_equip.cpp) ----
    int id_wq = 0, id_fj = 0, id_ship = 0;
    GameData::EquipType selEqType = GameData::EquipType::wuqi;
    int selEqID = 0;
    bool ifDelSelf = false;
    std::vector<int> lsEqIds;
    engine::Ref<engine::Image> eqObj_jian, eqObj_kai, eqObj_jie;
    std::vector<ObjRef> lsEqShow;
    engine::Vec3 eqInsPos1, eqInsPos2;

    void resetEquips(GameData::HeroType ht);
    void bclWqBtn();
    void bclFjBtn();
    void bclShipBtn();
    void aClPoolPos(int pos);
    void aClChuan(int id);
    void aClHuan(int id);
    void aClTihuan(int id);
    void aClTuoxia(int id);
    void AonekeyChuan();
    void AonekeyTuo();
    void AreMakeEq();
    void infoEq_btn_jian();
    void infoEq_btn_kai();
    void infoEq_btn_jie();
    void setLsByID(int id);
    void showEqByLs();

    // ---- Developer test handlers (UISetting_dev.cpp; reached from tests only) ----
    // Fills a short card line-up with cards 1, 2, 3 and 12.
    void ATst();
    // Stores gold and diamonds again under fresh masks.
    void ATst1();
    // Gold and diamonds to 0.
    void ATst2();
    // Logs the knight's derived life and attack.
    void testT1();

    // Panel placement: world position for the full-screen panels, parent
    // coordinates for the hero page's inner pop-ups.
    void showPanel(const ObjRef& panel);
    void hidePanel(const ObjRef& panel);
    void hideLocal(const ObjRef& panel);

protected:
    void start() override;
    void update() override;

private:
    engine::Routine delInit();
    engine::Routine delayShowUI();
    engine::Routine delShowOffgold();
    engine::Routine delRewardGold();
    void showOffPopUp(int gold, int zuan, int shards);
    void setClock(long long seconds);
    void playSound(int number);
    HondMgr* badges() const;
    // Hero page helpers.
    static bool magicHero(GameData::HeroType ht);
    void showNotice(const ObjRef& notice);
    void selectTab(GameData::Btn_now_show tab);
    void closeEquipPopups();
    void slotTap(GameData::EquipType kind, int worn);
    int& wornId(GameData::EquipType kind);
    void setSlot(GameData::EquipType kind, int id);
    EquipShow* detailPopup() const;
    EquipHuan* comparePopup() const;
    void openWarConfig();
    void drawChapter(int chapter);
    // Shows the map on a chapter and draws it.
    void openChapter(int chapter);
    // The notice for a round that is not open yet.
    void lockedRound(int chapter, int rd);
};
