#pragma once
// The 28-day sign-in on the lobby panel "qiandao": one reward a game day,
// doubled by video 9, a missed day made up by video 7.
// Files: QianMgr.cpp (days and claims), QianBuild.cpp (the panel).
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}
class qianBean;

class QianMgr : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;
    static constexpr int kDays = 28;

    int dayWhich = 0;  // today's day, 0 without network time
    std::vector<engine::Ref<qianBean>> lsQBean;
    ObjRef btnGet, btnGet2, msgShow;
    engine::Ref<engine::Text> texShow;
    engine::Ref<engine::Text> txtNet;  // the no-network-time notice
    engine::Ref<qianBean> qianb;       // the cell whose make-up video runs
    ObjRef hongMgr;

    void doInit();
    // Day number of network time from the stamp of day 1; 0 without network time.
    int getDay(const std::string& tmOpen) const;
    void clGet();
    void clGetDoub();
    void rewardDouble();
    void rewardBuqian();
    static void getGood(int day, bool ifDoub);
    void showMsg(int which);
    void hideMsg();
    // The tip text of a reward kind 1 to 7, empty for others.
    static std::string tipText(int which);
    // The reward kind and count of a day from the table.
    static int dayKind(int day);
    static int dayCount(int day);
    static void unlockSniper(bool doubled);
    static void unlockCard3();

protected:
    void start() override;

private:
    bool today(bool sayWhenNot);
    void claimToday(bool doubled);
    void playSound(int n);
    engine::Routine delayHide();
};
