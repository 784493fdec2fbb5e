#pragma once
// The daily reward track on the lobby panel "zhiyuan": a strip of 50 rewards
// drawn each game day, claimed left to right with a growing cool-down.
// Files: ZhiyMgr.cpp (day, strip, claims), ZhiyBuild.cpp (the panel).
#include <string>
#include <vector>

#include "core/goodData.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}
class ZhiBean;

class ZhiyMgr : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;
    static constexpr int kCount = 50;
    static constexpr int kMaxCd = 600;

    float del = 164;
    ObjRef scrCont;
    float recWidth = 0;  // width of the scroll content at start
    std::vector<int> lsZhi;
    std::vector<engine::Ref<ZhiBean>> lsShow;
    ObjRef btnGet;
    engine::Ref<engine::Text> txtGet;
    ObjRef tmObj1;
    engine::Ref<engine::Text> tmfen, tmmiao;
    ObjRef perBar;
    float perStar = 1;
    float perEnd = 1;
    engine::Ref<engine::Text> txtNet;  // the no-network-time notice
    bool ifLock1 = false;
    int tmLeft1 = 0;
    float timer1 = 0;
    float timerBar = 0;
    ObjRef hongMgr;

    void doInit();
    void clBtnGet();
    // Starts a new game day; false without network time.
    bool upHerDatas();
    void setZhiLs(bool reset);
    static goodData getData(int kind);
    // Gold of one gold reward by the chapters' progress.
    static int goldByProgress();
    void setBeanByLs();
    void upUIbyData();
    static void getGood(const goodData& gd);
    void showLockZuan(int sec);
    void showBar(float per);

protected:
    void start() override;
    void update() override;

private:
    bool started_ = false;
    void setBadge(bool show);
    void playSound(int n);
    void setButton(bool active, const std::string& caption);
};
