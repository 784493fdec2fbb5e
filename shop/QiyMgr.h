#pragma once
// Wishing on the lobby panel "qiyuan": the free diamond and item wishes, the
// video wish with its lucky-coin counter, and the lucky-coin exchange. Each
// wish has a daily limit and a cooldown on network time.
// Files: QiyMgr.cpp (day, wishes, countdowns), QiyMgr_rolls.cpp (tables, grants,
// results, lucky coins), QiyBuild.cpp (the panel).
#include <array>
#include <string>
#include <vector>

#include "core/QiyData.h"
#include "core/goodData.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}
class qyGood;

class QiyMgr : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Text>;
    static constexpr int kFreeFirst = 48;  // free uses on the first opening ever
    static constexpr int kFree = 36;
    static constexpr int kVideo = 15;
    static constexpr int kFreeCd = 120;
    static constexpr int kVideoCd = 30;
    static constexpr int kCoinSteps = 10;  // video wishes per lucky coin

    // One wish's button and countdown: 0 diamond (btnZuan, tmObj1), 1 item (btnWu,
    // tmObj2), 2 video (btnGao, tmObjAd).
    struct Wish {
        ObjRef btn, tmObj;
        TextRef fen, miao;
        bool ifLock = false;
        float timer = 0;
        int tmLeft = 0;
    };
    std::array<Wish, 3> wishes;
    TextRef gaoTm, txtGao;
    ObjRef tchQy, msgShow, showGet, cirform;
    std::vector<engine::Ref<qyGood>> lsShow;
    TextRef txtLcuk, txtLcukShow;
    TextRef txtNet;  // the no-network-time notice
    ObjRef hongMgr;

    bool ifshowTanz = false, ifshowTanw = false;
    float tim = 0;
    std::vector<goodData> lsGoods;
    int luckNum = 0;

    static QiyData& dataOf(int wish);

    void doInit();
    void upUIbyData();
    void chekTch();
    void clMsg();
    void clZuan();
    void clWu();
    void clGao();
    void rewardVedio();
    void clToubi();
    void addNum();
    void delNum();
    void clYesCfm();
    void audYes();
    void hideGet();
    void hideCirform();
    void hideMsg();

    // Item table: one random item.
    static goodData rollItem();
    // Lucky table for `coins` spent.
    static goodData rollLuck(int coins);
    // One piece of equipment tier 7 to 11.
    static goodData rollEquip(int tier);
    static void getGood(const goodData& gd);
    void showUIGet();

protected:
    void start() override;
    void update() override;

private:
    void freeWish(int wish);
    bool netOrSay();
    void startCountdown(int wish, int seconds);
    void setBadge();
    void playSound(int n);
    engine::Routine showCell(qyGood* cell, float delay);
};
