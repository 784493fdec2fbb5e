/*
 * Draws a daily task's progress, text and button from its record, and passes a click to
 * JobMgr::claim. Step 1 is ready to claim and step 2 is finished; other steps show as in progress.
 */
#include "shop/jobBean.h"

#include <algorithm>
#include <string>

#include "core/CommonSet.h"
#include "core/PicsButtons.h"
#include "engine/Image.h"
#include "engine/RefUi.h"
#include "engine/Text.h"
#include "shop/JobMgr.h"

void jobBean::initByData(const jobData& jd) {
    jodt = jd;
    // 3 of 4 fills 0.75 of the bar; a needed number of 0 or less counts as full and avoids the
    // division.
    if (engine::Image* bar = perBar.get())
        bar->setFillAmount(jd.needNum > 0 ? std::clamp(float(jd.fishNum) / float(jd.needNum), 0.0f, 1.0f) : 1.0f);
    if (engine::Text* t = txtNeed.get()) t->setText(std::to_string(jd.needNum));
    if (engine::Text* t = txtFish.get()) t->setText(std::to_string(jd.fishNum >= jd.needNum ? jd.needNum : jd.fishNum));
    if (engine::Text* t = txtShow.get()) t->setText(CommonSet::getJobShow(jd.jobID));
    const char* caption = "进行中";
    const std::string* look = &GameData::btnPos_hui;
    if (jd.step == 2) {
        caption = "已完成";
    } else if (jd.step == 1) {
        caption = "获取";
        look = &GameData::btnPos_lan;
        // The flag is only ever raised here, so one claimable row is enough to set it.
        if (JobMgr* m = jobBase.get()) m->ifshowTan = true;
    }
    engine::setPicture(btnGet, *look);
    engine::setLabel(btnGet, caption);
}

void jobBean::upTan(const jobData& jd) {
    if (jd.step == 1)
        if (JobMgr* m = jobBase.get()) m->ifshowTan = true;
}

void jobBean::clBtnGet() {
    if (JobMgr* m = jobBase.get()) m->claim(jodID);
}
