/*
 * Draws one achievement row from its saved record and handles a press on its claim button. The row
 * keeps just the id, so a press looks the record up again in the save, hands over the diamonds,
 * marks the record done and saves. The manager then redraws the rows and opens the reward window.
 * Drawing a claimable row raises the manager's ifshowTan flag and never lowers it, so the flag has
 * to be cleared before a full redraw.
 */
#include "shop/scoreBean.h"

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/PicsButtons.h"
#include "core/PicsCups.h"
#include "core/SingtonData.h"
#include "engine/Image.h"
#include "engine/RefUi.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "shop/scoreMgr.h"

void scoreBean::initByData(const scoreData& dt) {
    id = dt.id;
    // A goal of 0 gives a full bar without dividing by it, and a count past the goal is capped: 30
    // of 20 gives 1, not 1.5.
    const float per =
        dt.needNum > 0 ? std::min(1.0f, static_cast<float>(dt.fishNum) / static_cast<float>(dt.needNum)) : 1;
    if (perBar) {
        engine::Vec3 sc = perBar->transform()->localScale();
        sc.x = per;
        perBar->transform()->setLocalScale(sc);
    }
    if (txtNeed) txtNeed->setText(std::to_string(dt.needNum));
    if (txtZuan) txtZuan->setText(std::to_string(dt.zuan));
    if (txtFish) txtFish->setText(std::to_string(dt.fishNum >= dt.needNum ? dt.needNum : dt.fishNum));
    if (txtShow) txtShow->setText(CommonSet::getScoreShwo(dt.id));
    if (logo)
        logo->setSprite(dt.zuan == 100   ? GameData::posCupTong
                        : dt.zuan == 200 ? GameData::posCupYin
                                         : GameData::posCupJin);
    std::string caption = "进行中";
    bool lan = false;
    if (dt.step == 2)
        caption = "已完成";
    else if (dt.step == 1) {
        caption = "获取";
        lan = true;
        if (scoreMgr* m = jobBase.get()) m->ifshowTan = true;
    }
    if (txtBtn) txtBtn->setText(caption);
    engine::setPicture(btnGet, lan ? GameData::btnPos_lan : GameData::btnPos_hui);
}

void scoreBean::clBtnGet() {
    auto play = [](int n) {
        if (AudioManager* a = AudioManager::audiomanger.get()) a->playEffct(n);
    };
    play(26);
    SingtonData* s = SingtonData::getInstance();
    if (id < 1 || id > static_cast<int>(s->mysaveData.lsScore.size())) return;
    scoreData& dt = *s->getScoreDt(id);
    if (dt.step != 1) return;
    play(71);
    s->mysaveData.setZuan(dt.zuan);
    // Step 2 is set before the save is written, so a later press stops at the step test above.
    dt.step = 2;
    s->SaveMyData();
    if (scoreMgr* m = jobBase.get()) {
        m->ifshowTan = false;
        m->rankAllBeans();
        m->showGetUI(dt.zuan);
    } else {
        initByData(dt);
    }
}
