#pragma once
// The daily tasks screen on "Canvas/renwu": 18 rows renewed at each game day's
// 06:00 (network time), claimable rows first and claimed rows last, 500 gold and
// 50 diamonds a claim, and the tasks' menu badge.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}
class jobBean;

class JobMgr : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;

    static constexpr int kJobs = 18;
    static constexpr int kGold = 500;
    static constexpr int kZuan = 50;

    ObjRef canve;
    engine::Vec3 baseLeft, baseRight;
    float delLong = 85;
    std::vector<engine::Vec3> lsPos;
    std::vector<engine::Ref<jobBean>> lsBeans;
    bool ifshowTan = false;
    float upTimer = 0;
    ObjRef showGet, drop1, drop2;
    // Said while no network time is known: the day cannot be told yet.
    ObjRef noTime;

    void doInit();
    void upHerDatas();
    // Whole days between a stamp and the network time; -1 while either is unknown.
    int getDay(const std::string& tmstr) const;
    void checkUpData();
    void rankAllBeans();
    void upTan();
    void showGetUI(int gold, int zuan);
    // Claims task `id` when it is claimable today; false otherwise.
    bool claim(int id);
    // The network time is known.
    static bool timeKnown();

protected:
    void start() override;
    void update() override;

private:
    bool started_ = false;
    void setBadge(bool on);
    engine::Routine delRank();
    engine::Routine delDrop(ObjRef drop, float tm);
};
