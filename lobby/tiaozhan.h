#pragma once
// The daily challenge panel: four levels of chapter 9, each played once a
// game day (from 06:00 of network time) and once more after a video. Until
// the first network time arrives the panel shows the levels but opens none.
#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class AudioManager;
class SingtonData;
class WarConfig;

class tiaozhan : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;

    static inline const std::string strStart = "开 始";
    static inline const std::string strEnd = "已完成";
    static inline const std::string strLock2 = "通关1-18解锁";
    static inline const std::string strLock3 = "通关2-5解锁";
    static inline const std::string strLock4 = "通关2-18解锁";
    static inline const std::string strLeft = "每日次数：";
    static constexpr const char* kWaitTime = "正在获取网络时间，请稍后再试";

    SingtonData* sington = nullptr;
    engine::Ref<AudioManager> audio_m;
    ObjRef warCfg;
    engine::Ref<WarConfig> wcf;
    ObjRef btnRd1, btnRd2, btnRd3, btnRd4, btnRd5;
    ObjRef txtLeft1, txtLeft2, txtLeft3, txtLeft4, txtLeft5;
    // Shown while no network time is known.
    ObjRef txtWait;
    int whichRd = 0;

    void doInit();
    void clRond1() { clRond(1); }
    void clRond2() { clRond(2); }
    void clRond3() { clRond(3); }
    void clRond4() { clRond(4); }
    void clRond5();
    void rewardVedio();
    // Whole days between a stamp and the network time.
    int getDay(const std::string& stamp) const;
    void upHerDatas();
    // The state of level 1-4 (0 for others).
    int& stateOf(int rd);

protected:
    void start() override;
    void update() override;

private:
    void clRond(int rd);
    void drawButton(int rd);
    // The network time, or nothing before its first answer.
    bool netTime(engine::DateTime& now) const;
    void playSound(int n);
    const ObjRef& button(int rd) const;
    const ObjRef& left(int rd) const;
    bool waiting_ = false;
    bool started_ = false;
    int dummy_ = 0;
};
