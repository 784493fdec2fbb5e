#pragma once
// One card of the card screen: its picture, shards, unlock and level-up, and
// its build queue, which runs one second at a time while the lobby runs.
// Files: CardBean.cpp (refresh, selection, level-up), CardBean_queue.cpp
// (build dialog, queue timer, cancel, speed-up, video fill).
#include <string>

#include "core/GameEnums.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class AudioManager;
class CardMgr;
class SingtonData;
struct SavedCardMsg;

class CardBean : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;

    // Build caption, units and seconds per unit of a card kind.
    struct Kind {
        GameData::CardType cardType;
        const char* buidName;
        int maxBuid;
        int perTime;
    };
    static Kind kindOf(int id);

    int id = 1;
    int cdlv = 0;
    GameData::CardType cardType = GameData::CardType::bing;
    int maxBuid = 10;
    int perTime = 20;
    int spTotol = 0;
    int spNeed = 0;
    bool ifSel = false;
    bool ifHong = false;
    bool ifCanLock = false;
    int tmAll = 0;
    int tmPer = 0;
    float tmTimer = 0;
    std::string buidName;
    engine::Vec3 startScale{1, 1, 1};

    engine::Ref<AudioManager> audio_m;
    engine::Ref<CardMgr> cdMgr;
    ObjRef yuan, spLogo, logo, buidNum, kuang;
    ObjRef btnUp, btnUpTxt, howLockTxt, upLogo, spAll, spUpNeed, upTxtSp, upTxtLock;
    ObjRef btnBuid1, btnBuid2, timerNode, tm_fen, tm_miao;

    // ---- Refresh, selection, level-up (CardBean.cpp) ----
    void initData();
    void startShow();
    void onClickDown();
    void dobyClick();
    void backToBeagin();
    void clUpCard();
    void updateByUp();
    void handUnlock();
    // Text of how a locked card unlocks, and whether its condition holds.
    std::string lockText(bool& condition) const;

    // ---- Build queue (CardBean_queue.cpp) ----
    void clBuid();
    void cfmBuid(int n);
    void showLock(int seconds);
    void startUptm();
    void clDelet();
    void clBuidNow();
    void clYesNow(int z);
    void onekeyBuid();
    void clBuidTch1();
    void clBuidTch12();
    int getZuan() const { return tmAll / 10 + 1; }
    void clBuid23() {}
    void handLastBuid() {}
    void resetShow2() {}
    void fanzhuan() {}
    void handLockEnd();

protected:
    void start() override;
    void update() override;

private:
    SavedCardMsg* card() const;
    SingtonData* sd() const;
    CardMgr* mgr() const { return cdMgr.get(); }
    void playSound(int n);
    void setButtonPicture(const ObjRef& b, const std::string& picture);
    // The queue ended: buttons and timer hidden, timers back to 0.
    void queueEnded();
    bool started_ = false;
};
