/*
 * Keeps the daily tasks in step with network time, pays claims and places the task rows. start
 * computes the row positions and then runs doInit, which renews the stored tasks when a day has
 * passed, has SingtonData re-rank them and moves the rows to their ranks. claim repeats the day
 * test, pays, marks the task and leaves the move to a short routine. These paths share the save
 * data held by SingtonData, and without a network time nothing is renewed or paid.
 */
#include "shop/JobMgr.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "core/gomore.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/RefUi.h"
#include "engine/Tagged.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "lobby/HondMgr.h"
#include "shop/jobBean.h"

namespace {

void playSound(engine::Engine& e, int number) {
    if (auto* au = engine::tagged<AudioManager>(e, GameData::tagAudio)) au->playEffct(number);
}

// The scale is set outright before the tween, so a punch that interrupts an earlier one starts
// from the intended size and not from a half-played one.
void punch(engine::GameObject* go, float scale) {
    engine::Transform* t = go->transform();
    t->setLocalScale({scale, scale, scale});
    engine::tween::punchScale(t, {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
}

bool netBoundary(engine::DateTime& boundary) {
    gomore* g = gomore::Instance.get();
    return g && SingtonData::dayBoundary(g->netTime, boundary);
}

}  // namespace

bool JobMgr::timeKnown() {
    engine::DateTime b;
    return netBoundary(b);
}

void JobMgr::start() {
    ifshowTan = false;
    delLong = 85;
    lsPos.clear();
    for (int rank = 1; rank <= kJobs; ++rank) {
        const engine::Vec3 base = rank % 2 == 1 ? baseLeft : baseRight;
        // Odd ranks go to the left column and even ones to the right, two to a line. With delLong
        // 85, rank 5 gives (5 - 1) / 2 = 2 and sits 170 below baseLeft.
        lsPos.push_back({base.x, base.y - delLong * static_cast<float>((rank - 1) / 2), base.z});
    }
    // rankAllBeans indexes lsPos and returns early until this flag is set, so the positions must
    // be filled first and doInit called afterwards.
    started_ = true;
    doInit();
    engine::setShown(showGet, false);
}

void JobMgr::update() {
    upTimer += engine().time().deltaTime();
    if (upTimer > 1) {
        upTimer = 0;
        upTan();
    }
}

void JobMgr::doInit() {
    ifshowTan = false;
    SaveData& sv = SingtonData::getInstance()->mysaveData;
    // Without a network time the day cannot be told: the stored tasks stay as they are.
    const bool known = timeKnown();
    engine::setShown(noTime, !known);
    if (known && (sv.timeDayJob.empty() || getDay(sv.timeDayJob) >= 1)) {
        upHerDatas();
        SingtonData::getInstance()->SaveMyData();
    }
    checkUpData();
    rankAllBeans();
}

void JobMgr::upHerDatas() {
    engine::DateTime boundary;
    if (!netBoundary(boundary)) return;
    SingtonData* s = SingtonData::getInstance();
    // The stamp is the start of the game day, not the moment of the visit. A late visit therefore
    // does not push the next renewal back, because getDay counts its 24 hours from the boundary.
    s->mysaveData.timeDayJob = CommonSet::GetTimeStamp(boundary);
    s->retSetJobData();
    s->SaveMyData();
}

int JobMgr::getDay(const std::string& tmstr) const {
    gomore* g = gomore::Instance.get();
    // The -1 fails the callers' ">= 1" tests, so an unknown time never triggers a renewal.
    if (!g || !timeKnown()) return -1;
    try {
        // The distance is taken without its sign: a stamp 25 hours ahead of network time counts as
        // one day just like one 25 hours behind. 47 hours still give 1.
        const double hours = std::fabs(g->netTime.totalSecondsSince(CommonSet::GetTime(tmstr))) / 3600.0;
        return static_cast<int>(hours / 24);
    } catch (const std::exception&) {
        // An unreadable stamp counts as a day long gone.
        return 1 << 20;
    }
}

void JobMgr::checkUpData() { SingtonData::getInstance()->reRankJobDt(); }

void JobMgr::rankAllBeans() {
    if (!started_) return;
    SingtonData* s = SingtonData::getInstance();
    for (const auto& ref : lsBeans) {
        jobBean* b = ref.get();
        if (!b || b->jodID < 1 || b->jodID > kJobs) continue;
        const jobData& jd = *s->getJobDt(b->jodID);
        b->initByData(jd);
        if (jd.rank >= 1 && jd.rank <= kJobs)
            b->transform()->setLocalPosition(lsPos[static_cast<std::size_t>(jd.rank - 1)]);
    }
    setBadge(ifshowTan);
}

void JobMgr::upTan() {
    // Once ifshowTan is set the badge stays on and the rows are not asked again until doInit
    // clears it.
    if (ifshowTan) {
        setBadge(true);
        return;
    }
    SingtonData* s = SingtonData::getInstance();
    for (const auto& ref : lsBeans)
        if (jobBean* b = ref.get(); b && b->jodID >= 1 && b->jodID <= kJobs) b->upTan(*s->getJobDt(b->jodID));
}

void JobMgr::setBadge(bool on) {
    if (HondMgr* hd = canve ? canve->getComponent<HondMgr>() : nullptr) hd->setBtnTan(6, on);
}

bool JobMgr::claim(int id) {
    if (id < 1 || id > kJobs) return false;
    if (!timeKnown()) {
        engine::setShown(noTime, true);
        return false;
    }
    SingtonData* s = SingtonData::getInstance();
    SaveData& sv = s->mysaveData;
    // Tasks of a day gone are renewed, not paid.
    if (sv.timeDayJob.empty() || getDay(sv.timeDayJob) >= 1) {
        // The renewal replaces the stored tasks, so this click pays nothing even if the row looked
        // claimable.
        doInit();
        return false;
    }
    jobData& jd = *s->getJobDt(id);
    // Step 1 is the claimable state and step 2 the paid one set below, so a second click on the
    // same task stops here.
    if (jd.step != 1) return false;
    playSound(engine(), 71);
    playSound(engine(), 26);
    sv.setGold(kGold);
    sv.setZuan(kZuan);
    jd.step = 2;
    for (const auto& ref : lsBeans)
        if (jobBean* b = ref.get(); b && b->jodID == id) b->initByData(jd);
    s->reRankJobDt();
    // The clicked row is redrawn at once, but the rows move to their new ranks 0.2 seconds later.
    startRoutine("delRank", delRank());
    showGetUI(kGold, kZuan);
    s->SaveMyData();
    return true;
}

engine::Routine JobMgr::delRank() {
    co_await engine::wait::seconds(0.2);
    rankAllBeans();
}

void JobMgr::showGetUI(int gold, int zuan) {
    if (!showGet) return;
    showGet->setActive(true);
    punch(showGet.get(), 1);
    engine::setLabel(drop1, "x" + std::to_string(gold));
    engine::setLabel(drop2, "x" + std::to_string(zuan));
    engine::setShown(drop1, false);
    engine::setShown(drop2, false);
    startRoutine("delDrop1", delDrop(drop1, 0.2f));
    startRoutine("delDrop2", delDrop(drop2, 0.4f));
}

engine::Routine JobMgr::delDrop(ObjRef drop, float tm) {
    co_await engine::wait::seconds(tm);
    // The reference is resolved after the wait, since the object may be gone by then.
    if (engine::GameObject* d = drop.get()) {
        d->setActive(true);
        punch(d, 0.8f);
    }
}
