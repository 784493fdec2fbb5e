#pragma once
// The battle screen: coin and wave counters, speed, pause and sound switches,
// the perk pick opening, floating texts, the six cooldown overlays, the hero
// bar with its skill buttons, the three-card hand with placement and card
// casting, and the result flow with its video rewards.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameEnums.h"
#include "engine/AsyncLoad.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class CommonSet;
class SpawnManager;
class EffectManager;
class AudioManager;
class SingtonData;
class ShuijingManager;
class UniformRandom;

class UIManager : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;

    UIManager();
    ~UIManager() override;

    // ---- The live battle screen ----
    static inline engine::Ref<UIManager> Instance;
    static UIManager* GetInstance() { return Instance.get(); }

    // ---- Scene references ----
    ObjRef piaozi;
    ObjRef effOn, effOff, musiOn, musiOff;
    ObjRef btnSpeed;
    ObjRef btnPause, puaseAll;
    ObjRef ps_music, ps_eff, ps_cao_hero_left, ps_cao_hero_right, ps_cao_bing_left, ps_cao_bing_right;
    ObjRef startBtn;
    ObjRef showZhao, showWave;
    ObjRef buzu;
    ObjRef sanOneUI;
    ObjRef panalCard3, panalCard5, panalCard6, panalRtDown;
    ObjRef shuijing;
    // Result panel.
    ObjRef uiSuccess, sucBg1, sucBg2, suc_show1, suc_show2, fail_show, btnsFail, btnsSuc, btnVedio,
        btnFailReward, btnFailReborn;
    // Hero bar.
    ObjRef leftBtn_1, leftBtn_2, leftBtn_3, rightBtn_1, rightBtn_2, rightBtn_3;
    ObjRef skBtn_per_1, skBtn_per_2, skBtn_per_3;
    // Three-card hand.
    ObjRef bingCard_1, bingCard_2, bingCard_3;
    ObjRef bingCard_zhe1, bingCard_zhe2, bingCard_zhe3;
    ObjRef zhezhao1, zhezhao2;
    ObjRef cardBtn_per_1, cardBtn_per_2, cardBtn_per_3;
    ObjRef cb_p1_fu, cb_p2_fu, cb_p3_fu;
    ObjRef upText;
    ObjRef taZuo1, taZuo2, taZuo3;
    ObjRef cardTa1, cardTa2, cardTa3;
    // Tutorial panels and marks.
    ObjRef tazuo1, tazuo2, tchSpeed, showTchNe1, showTchNe2, showTchFail, showTchNe61, showTchNe62;
    ObjRef teach1, teach2, teach3, teach4, teach5, teach6, teach7, teach8, teach9, teach10, teach11, teach12;
    ObjRef teachLei_1, teachLei_2, teachLei_3, teachBatl, teachSk;
    // The layer the battle lessons stand on: held hidden while a panel covers the field.
    ObjRef teachLayer;
    // One price tag per summon circle, shown over the circle while it has a price.
    std::vector<ObjRef> circlePrices;
    // Not used by the battle (heroObj is only written).
    ObjRef heroObj, spawn, kulou1, kulou2, kulou3, panal1, panal2, gotoBtn, logoBig, color_name, lb_name, lb_show;

    // ---- Managers found at start ----
    engine::Ref<CommonSet> common;
    engine::Ref<SpawnManager> spm;
    engine::Ref<EffectManager> effMgr;
    engine::Ref<AudioManager> audio_m;
    SingtonData* sington = nullptr;
    engine::Ref<ShuijingManager> shuij;
    engine::Ref<engine::Camera> UICamera;

    // ---- Per-battle state ----
    GameData::HeroType heroType1 = GameData::HeroType::Qishi;
    GameData::HeroType heroType2 = GameData::HeroType::Nobody;
    GameData::HeroType heroType3 = GameData::HeroType::Nobody;
    GameData::HeroType heroType4 = GameData::HeroType::Nobody;
    GameData::HeroType heroType5 = GameData::HeroType::Nobody;
    int whichLogo = 0;
    bool ifStart_sk1 = false, ifStart_sk2 = false, ifStart_sk3 = false;
    bool ifStart_card1 = false, ifStart_card2 = false, ifStart_card3 = false;
    float timer_1 = 0, timer_2 = 0, timer_3 = 0, timer_4 = 0, timer_5 = 0, timer_6 = 0;
    float cd_1 = 0, cd_2 = 0, cd_3 = 0, cd_4 = 0, cd_5 = 0, cd_6 = 0;
    bool ifClickCard = false;
    int Sel_rank = 0;
    int Sel_CardID = 0;
    int CardID_1 = 0, CardID_2 = 0, CardID_3 = 0;
    engine::Vec3 posFst_card1, posFst_card2, posFst_card3;
    int showNum = 0;
    std::vector<int> nowCardList;
    std::vector<int> chouList;
    float tiemr_show = 0;
    std::string scenceName;
    std::shared_ptr<engine::AsyncLoad> async;
    int progress = 0;
    float time = 3;
    float startTime = 0;
    int lev = 1;
    int type = 1;

    // Second perk panel (opened by no operation; works when bound to controls).
    engine::Vec3 onLineSan, offLineSan;
    ObjRef zuoBiao, midBiao, youBiao, gongShow, fangShow, fuShow, gongLogo, fangLogo, fuLogo;
    GameData::SanOneType soType = GameData::SanOneType::gong;
    int gongNum = 0, fangNum = 0, fuNum = 0;
    int gongAdd = 0, fangAdd = 0, fuAdd = 0;
    std::vector<ObjRef> gongLogoList, fangLogoList, fuLogoList;
    std::vector<int> gongIDList, gongIDListTemp, gongSeleList, fangSeleList, fuSeleList;
    int gongtem = 0, fangtem = 0, futem = 0;
    bool ifSelect = false;

    // Read by nothing.
    float angl_tst = 0;
    float x = 1;
    engine::Vec3 deadP_1, deadP_2, deadP_3;
    std::unique_ptr<UniformRandom> ni;

    // ---- Counters, speed, pause, sound, perk pick, popups (UIManager.cpp) ----
    void updateNum(int type);
    void showzi(bool red, const std::string& text, float x, float y, float z);
    void showBuzu();
    // The same pop-up with the reason a tap was refused.
    void showRefusal(const std::string& why);
    static const std::string kTooFewCoins;
    void startTimer(int which, float seconds);
    void delaySHowSOne();
    void showSanOne();
    void clSpeed();
    void cl_puase();
    void cha_pasue();
    void EffOn();
    void EffOff();
    void MusicOn();
    void MusicOff();
    void cl_ps_bing_lf();
    void cl_ps_bing_rt();
    void startGame1();
    void ondClickNT();
    void initByScene();
    void showKulou(int which, bool show);
    void shutBigEff();
    void showBigEff(int kind, float x, float y, float z, int n);
    void onHero4_skill();
    void updateHeroLogo(int slot, GameData::HeroType ht);
    void LoadScenes();
    void onClick_4();
    // The battle track index for the current scene and mode; `atStart` uses the
    // start-up column (the challenge stages share chapter 1's track).
    int battleTrack(bool atStart) const;

    // ---- Second perk panel (UIManager_sanone.cpp) ----
    void initSanOne();
    void selectBuffToList();
    void showByIds();
    void clickLeft();
    void clickMid();
    void clickRight();
    void upSanLeftLogo(int gong, int fang, int fu);
    void shutSanOne(bool ifDelay);

    // ---- Tutorial steps held by the battle screen (UIManager_teach.cpp) ----
    void delayshowNe1();
    void showTeachNe1();
    void onFirst();
    void delTch2();
    void showTeach2();
    void showTeach1();
    void showTeach5();
    void chaT5();
    void chaTeach5();
    void showTchNe7();
    void chaT8();
    void showT4();
    void showTeach4();
    void chaT4();
    void delaychaT4();
    void showTeach6();
    void chaTeach6();
    void chaT6();
    void showTianlong();
    void showTeach12();
    void clT12_quan();
    void chaT12();
    void delayShowT10();
    void showTeach10();
    void chaT10();
    void showTeach11();
    void chaT11();
    void delayShowTeaLei11();
    void delayShowBatle();
    void delayShowBatl();
    void ChaBattl();
    void delayShowTsk();
    void delayShowTMsk();
    void showTMSK();
    void delayshowNe2();
    void showTeachNe2();

    // ---- Hero bar (UIManager_herobar.cpp) ----
    void upHeroOn(GameData::HeroType ht, int slot);
    int getHerPos(GameData::HeroType ht) const;
    int getWhichPos(GameData::HeroType ht) const;
    void logoHei(int slot);
    void logoActive(int slot);
    void onHero1_skill();
    void onHero2_skill();
    void onHero3_skill();
    void onSelHero(int slot);
    void cansleSeletHero();
    void zhaohuan(float x, float y, float z, GameData::HeroType ht);
    void onHero1();
    void onHero2();
    void onHero3();
    void onHero4();

    // ---- Three-card hand (UIManager_hand.cpp) ----
    void initBingCards();
    void showWhat(int num);
    void clickCard1();
    void clickCard2();
    void clickCard3();
    void handleClick();
    void clickAfter(float x, float y, float z, int cardId);
    void castCardSk(int id, float x, float y, float z);
    // False for the cards whose spell is not in the game (17 and 20): no hand
    // lets them be played or charges for them.
    static bool cardHasEffect(int id);
    // Tells the player that card `id` cannot be played yet.
    void showCardClosed(int id);
    void handleSelAfter(int cardID);
    void backPosCard();
    void backPosCard2();
    void hideAllZhe();
    engine::GameObject* getZhe(int cardId) const;
    void initCardData(int which, int id);
    void upCardLogo();
    void shuffle(std::vector<int>& list);
    void clickUpText();

    // ---- Developer test buttons (UIManager_dev.cpp; the debug panel and tests) ----
    // Logs every hero of the wave director's online list, then their number.
    void Tst();
    void ATst2(int pam);

    // ---- Result flow (UIManager_result.cpp) ----
    void showSuccess(bool sucess, bool ifshow);
    void delyShowSc(int ifSuc);
    void handSuccessData();
    void reGame(bool ifsucees);
    void backMainScene();
    void clGetDoubl();
    void clDoubleFail();
    void clRebornGm();
    void rewardTiao();
    void rewardFail();
    void RewardFuhuo();

protected:
    void start() override;
    void update() override;
    void lateUpdate() override;

private:
    // Cooldown overlays of the frame step.
    void runOverlays(float dt);
    engine::GameObject* overlayImage(int which) const;
    engine::GameObject* overlayShowContainer(int which) const;
    engine::GameObject* overlayHideContainer(int which) const;
    // Hand helpers.
    engine::GameObject* cardObj(int slot) const;
    engine::Vec3 cardHome(int slot) const;
    int& cardIdRef(int slot);
    int cardPrice(int id);
    void selectSlot(int slot);
    void raiseCard(int slot, float scale);
    void slideIn(int slot);
    void placeTower(engine::GameObject* tower);
    engine::Routine callSoldiers(int cardId, float x, float y, float z);
    engine::Routine heroMoveLater();
    engine::Routine armLater();
    engine::Routine delayOpenSanOne(float t);
    engine::Routine loadLobby();
    engine::Routine delayResult(int ifSuc);
    engine::Routine tutorialPanel(float t, engine::Ref<engine::GameObject> panel);
    engine::Routine buzuHide();
    engine::Routine closeSanOneLater();
    // Tutorial delayed steps.
    engine::Routine teachAfter(float t, std::function<void()> op);
    engine::Routine teachMageSkill();
    engine::Routine teachCards();
    engine::Routine teachHint(float show, engine::Ref<engine::GameObject> panel, float hide);
    engine::Routine teachLei();
    engine::Routine teachBattle();
    // Places a tutorial panel at the screen point of a world point and shows it.
    void showTeachAt(const engine::Ref<engine::GameObject>& panel, engine::Vec3 world);
    void pauseBattle();
    void resumeBattle();
    // Hero bar helpers.
    GameData::HeroType slotHero(int slot) const;
    void setSlotIcon(int slot, const std::string& sprite);
    void castMainSkill(int slot);
    // Result helpers.
    void showVictory();
    void showDefeat();
    void openResultPanel();
    // The tutorial's first victory: the sniper joins, then the next tutorial step.
    void firstLevelVictory();
    // Which buttons of the defeat row a defeat offers.
    void showDefeatOffers(bool firstLevel);
    void playTrack();
    void videoButton(int type, engine::GameObject* button);
    void setChildrenShown(engine::GameObject* group, bool c0, bool c1, bool c2, bool c3);
    void handChapter1();
    void handChapter2();
    void handChallenge();

    // Calls into neighbours whose classes are built elsewhere (UIManager_links.cpp).
    void findAudio();
    void findCrystal();
    void playSound(int n);
    void stopAllMusic();
    void playBgm(int track);
    void resumeBgm(int track);
    void piaoziShow(bool red, const std::string& text, float x, float y, float z);
    void sanOneDeal();
    void succedShow(int ifSuc);
    void succedRewardTiao();
    void succedRewardFail();
    bool videoReady();
    void showVideo(int type);
    void crystalReborn();
    bool crystalFallen() const;
    void rebornBuild();
    bool heroBusy(GameData::HeroType ht);
    bool heroOnline(GameData::HeroType ht);
    bool heroAlive(GameData::HeroType ht);
    void heroMessage(GameData::HeroType ht, int msg);
    void heroSelect(GameData::HeroType ht);
    void unitMessage(engine::GameObject* unit, int msg);
    void portalFor(engine::GameObject* portal, GameData::HeroType ht, engine::Vec3 at);
    void setSniperOnline(engine::GameObject* sniper);
    void lightningInit(engine::GameObject* eff, engine::Vec3 at);
    void cardHit(engine::GameObject* eff, int cardLv, float x, float y);
    void shakeCamera();
    void openCircleTwo();
    bool pickerShown();
    // While the perk picker or the pause panel covers the field, the lessons
    // wait hidden; they come back as they were when it goes.
    void holdLessons();
    // The speed button's label follows the speed the battle runs at.
    void showSpeed();
    void showCirclePrices();

    bool resultShown_ = false;   // a victory or defeat is on screen
    bool lessonsHeld_ = false;   // holdLessons hid the lesson layer
    float shownSpeed_ = 0;       // the speed on the speed button's label
    bool victoryPaid_ = false;   // the victory's progress has been written
    bool resultWin_ = false;     // the result on screen is a victory
    bool tiaoPaid_ = false;      // the doubled victory reward was paid
    bool failPaid_ = false;      // the repeated defeat reward was paid
};
