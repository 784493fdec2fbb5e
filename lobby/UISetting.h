#pragma once
// The lobby controller on the object "Canvas" of the scene "0508": the start
// sequence, full-screen panels shown by position, the main menu and its
// locks, the top bar, the fish pop-up, and the two chapter maps.
// Files: UISetting.cpp (start, frame, top bar), UISetting_menu.cpp (menu and
// close buttons), UISetting_map.cpp (level map), UISetting_idle.cpp (idle gold),
// UISetting_later.cpp (steps of the hero page that arrive with its screen).
#include <string>
#include <vector>

#include "core/GameData.h"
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

    // ---- Idle gold and hero page (UISetting_later.cpp) ----
    void handPaoTime();
    void reMakePao();
    void upPaoTimer();
    void doByHero();
    void upAllLogo();
    void reRangeBtn();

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
    void openWarConfig();
    void drawChapter(int chapter);
};
