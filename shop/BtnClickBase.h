#pragma once
// A rewarded-video button that locks for a cooldown kept in the save (a
// QiyData measured on the network clock) and counts the seconds left down on
// its label. BtnClickCtrl (shop refresh, video 12) and BtnClickSao (sweep
// tickets, video 1) give the record, the video and the looks.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

struct QiyData;

class BtnClickBase : public engine::Behaviour {
public:
    using GameObject = engine::GameObject;
    using ObjRef = engine::Ref<engine::GameObject>;

    ObjRef btnThis;  // the button
    ObjRef tmObjAd;  // countdown group
    ObjRef miaoAd;   // seconds label
    ObjRef tipAd;    // notice label (no network time yet)
    bool ifLockGao = false;
    float timerAd = 0;
    int tmLeftAd = 0;

    // Draws the state from the save.
    void upUI();
    // Tap: nothing while cooling; else asks for the video.
    void onClick();
    // Starts the cooldown (after the reward was paid).
    void clAfter();
    void showLockGao(int sec);

protected:
    virtual QiyData& record() = 0;
    virtual int videoType() const = 0;
    // Available or cooling look.
    virtual void setLook(bool available) = 0;

    void start() override;
    void onEnable() override;
    void update() override;

private:
    void startCountdown(int seconds);
    void endCountdown();
    bool waitingNetTime_ = false;
    bool drawn_ = false;
};
