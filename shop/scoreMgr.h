#pragma once
// The achievements on the lobby panel "chengjiu": 26 lasting goals paid once
// with diamonds; the counts held in the save are re-counted when it opens.
// Files: scoreMgr.cpp (counts, rows, claims), scoreBuild.cpp (the panel).
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class scoreBean;

class scoreMgr : public engine::Behaviour {
public:
    using ObjRef = engine::Ref<engine::GameObject>;

    engine::Vec2 baseLeft{-300, 0}, baseRight{300, 0};
    float delLong = 85;
    std::vector<engine::Vec2> lsPos;
    std::vector<engine::Ref<scoreBean>> lsBeans;  // in achievement order
    bool ifshowTan = false;
    ObjRef showGet, drop1;
    ObjRef hongMgr;

    void doInit();
    void upHerLock();
    void upCardLock();
    void upHerLv();
    void upHerSk();
    void upHerSts();
    void upCardLv();
    void upRoundlock();
    void rankAllBeans();
    void showGetUI(int zuan);
    void hideGet();

protected:
    void start() override;

private:
    engine::Routine delayDrop();
};
