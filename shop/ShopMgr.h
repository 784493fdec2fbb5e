#pragma once
// The shop screen on the lobby panel "shop": six daily goods rolled again at
// every game day (06:00 network time), the special offer paid out after five
// videos, the gold shell's keys and video openings, the exchanges, and the
// three treasure shells.
// Files: ShopMgr.cpp (screen, offer, exchanges, countdowns), ShopMgr_goods.cpp
// (rolling and granting goods), ShopMgr_shells.cpp (treasure shells).
#include <array>
#include <string>
#include <vector>

#include "core/goodData.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class AudioManager;
class SingtonData;
class goodBean;
class boxGoodBean;

class ShopMgr : public engine::Behaviour {
public:
    using GameObject = engine::GameObject;
    using ObjRef = engine::Ref<engine::GameObject>;

    static constexpr int kOfferOpenings = 5;
    static constexpr int kGoldVideosPerDay = 48;

    SingtonData* sington = nullptr;
    engine::Ref<AudioManager> audio_m;

    // Daily goods.
    std::array<engine::Ref<goodBean>, 6> goodBeans{};
    engine::Ref<goodBean> goodBeanVedio;  // cell whose video is pending
    // Special offer.
    ObjRef btnTejia, tejiaTex, tmObjGao, fenGao, miaoGao, showSale;
    // Gold shell state on the shop screen.
    ObjRef btnBox1, txtBox1, txtOpen1, shenAdlogo, shenLock, textShenlk, timerBox1, adFen, adMiao;
    ObjRef xingnum, fishNum;
    ObjRef buzu_gold, buzu_zuan;
    ObjRef boxPershow1, boxPershow2, boxPershow3;
    ObjRef tips;  // notices (no network time yet)

    int jiliCd = 30;
    bool ifLockGao = false;
    float timerGao = 0;
    int tmLeftGao = 0;
    bool ifadtmgo = false;
    float timerAd = 0;
    int timAdbj = 0;

    // Treasure shells.
    int nowOpenBox = 0;
    bool ifOpenMore = false;
    std::vector<goodData> lsBox1;  // items of the current opening (memory only)
    std::vector<engine::Ref<boxGoodBean>> lsGoods;
    std::vector<engine::Vec3> lsPos;
    engine::Vec3 baseStart{};
    ObjRef panlShowBox, btnMoreVedio;
    ObjRef lanOpen, lanIdle, fenOpen, fenIdle, jinOpen, jinIdle;

    // ---- Screen (ShopMgr.cpp) ----
    void doInit();
    void clTejia();
    void rewardTejia();
    void rewardDayOne();
    void rewardFresh();
    void clShowSal();
    void chaShowSal();
    void clPershow1();
    void clPershow2();
    void clPershow3();
    void chaPershow();
    void clAudio();
    void clBuyk5();
    void clBuyw15();
    void clBuyw25();
    void clXing();
    void clFish();
    void showBuzu(int type);
    void showTip(const std::string& text);
    void playSoundOf(int number);

    // ---- Goods (ShopMgr_goods.cpp) ----
    // Empties the daily goods and rolls six new ones from their three tables.
    void rollDayGoods();
    static goodData rollTableA();
    static goodData rollTableB();
    static goodData rollTableC();
    // One equipment piece of quality tier 7..11; 0 for another tier.
    static int equipOfTier(int tier);
    // Grants one good (gold, diamonds, stones, crystals, medals, shards,
    // equipment tiers 7..11, materials) and saves; false for a kind it does not know.
    static bool getGood(const goodData& gd);
    // Hero type of a medal's hero index.
    static int heroOfIndex(int index);

    // ---- Treasure shells (ShopMgr_shells.cpp) ----
    void clBox300();
    void clBox500();
    void clBoxShen();
    void rewarBoxShen();
    void clVedioMore();
    void rewardMore();
    void getAll();
    void shutBoxOp();
    void showBoxOpen(int which);
    void setLsBox1();
    void setLsBox2();
    void setLsBox3();
    static goodData rollBlue();
    static goodData rollPink();
    static goodData rollGold();
    // Items shown now: three or five, all of them after the more-items video.
    std::size_t shownCount() const;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void redraw();
    void drawOffer();
    void drawDayGoods();
    void drawGoldShell();
    void payOffer();
    void exchange(int diamonds, int gold);
    void stopGao();
    void stopAd();
    void openPaid(int which, int price);
    void collect();
    void showBeike(int which);
    void drawCell(std::size_t i, float delay);
    engine::Routine showIdle(ObjRef idle);
    engine::Routine showCell(std::size_t i, float delay);
    engine::Routine popBuzu(ObjRef pop);
};
