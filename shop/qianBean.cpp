/*
 * Shows a sign-in day's saved state and makes up a missed day. States 1 and 2 in lsQian mean
 * missed and claimed.
 */
#include "shop/qianBean.h"

#include <vector>

#include "core/AudioManager.h"
#include "core/SingtonData.h"
#include "engine/RefUi.h"
#include "shop/DailyClock.h"
#include "shop/QianMgr.h"

void qianBean::initSet() {
    const std::vector<int>& ls = SingtonData::getInstance()->mysaveData.lsQian;
    // Days count from 1, so day 1 reads index 0; a day outside the list is treated as state 0.
    const int st =
        dayRank >= 1 && dayRank <= static_cast<int>(ls.size()) ? ls[static_cast<std::size_t>(dayRank - 1)] : 0;
    engine::setShown(gou, st == 2);
    engine::setShown(bgHei, st == 2);
    engine::setShown(btnBu, st == 1);
}

void qianBean::clBuqian() {
    if (AudioManager* a = AudioManager::audiomanger.get()) a->playEffct(26);
    QianMgr* q = qian.get();
    if (q == nullptr) return;
    q->qianb = this;
    DailyClock::askVideo(7);
}

void qianBean::clGet() {
    SaveData& s = SingtonData::getInstance()->mysaveData;
    if (dayRank < 1 || dayRank > static_cast<int>(s.lsQian.size())) return;
    int& st = s.lsQian[static_cast<std::size_t>(dayRank - 1)];
    if (st != 1) return;  // only a missed day is made up
    QianMgr::getGood(dayRank, false);
    // The state changes before the save and redraw, so a repeated call stops at the check above.
    st = 2;
    SingtonData::getInstance()->SaveMyData();
    initSet();
    if (QianMgr* q = qian.get()) q->doInit();
}
