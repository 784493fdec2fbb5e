// The daily reset at 06:00 of network time, daily tasks and achievements.
#include <stdexcept>

#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Log.h"

namespace {

// Keeps the day-bound part of the save record current. upDataByDay1 compares the stored stamp with
// the latest 06:00 and refreshes the counters when that moment has passed. Jobs and scores count
// fishNum up to needNum and then move from step 0 to step 1; reRankJobDt orders the jobs by step.
// Changes go straight into mysaveData and are followed by SaveMyData, which only marks the record
// as pending.
constexpr const char* kOldCounterStamp = "1676798702";
constexpr int kJobCount = 18;

}  // namespace

// Gives the latest 06:00 not after netTime: 05:59 on the 10th yields 06:00 on the 9th, while 06:00
// on the 10th yields itself. On false, boundary is left unwritten.
bool SingtonData::dayBoundary(const engine::DateTime& netTime, engine::DateTime& boundary) {
    try {
        const engine::DateTime day = netTime.date();
        boundary = netTime.hour() < 6 ? day.addHours(-18) : day.addHours(6);
        return true;
    } catch (const std::out_of_range&) {
        // The minimum date: no network time has arrived yet.
        return false;
    }
}

bool SingtonData::upDataByDay1(const engine::DateTime& netTime) {
    engine::DateTime boundary;
    if (!dayBoundary(netTime, boundary)) {
        engine::log::warning("daily reset: no network time yet");
        return false;
    }
    SaveData& d = mysaveData;
    // The comparison is strict, so once the boundary is stored, further calls that day skip the
    // block. Several missed days cause a single reset.
    if (CommonSet::GetTime(d.timeDataDay) < boundary) {
        // The stored stamp is the boundary itself, not the moment of the reset.
        d.timeDataDay = CommonSet::GetTimeStamp(boundary);
        d.qyFresh.setValues(128, 0, false, 30, kOldCounterStamp);
        d.qySaoVd.setValues(128, 0, false, 10, kOldCounterStamp);
        d.perUpNum = 5;
        SaveMyData();
    }
    if (d.timePaoLast.empty()) d.timePaoLast = CommonSet::GetTimeStamp(netTime);
    SaveMyData();
    return true;
}

void SingtonData::retSetJobData() {
    mysaveData.lsJobs = SaveData::newJobs();
    SaveMyData();
}

void SingtonData::iniScoreDt() {
    mysaveData.lsScore = SaveData::newScores();
    SaveMyData();
}

jobData* SingtonData::getJobDt(int id) { return &mysaveData.lsJobs.at(static_cast<size_t>(id - 1)); }

scoreData* SingtonData::getScoreDt(int id) { return &mysaveData.lsScore.at(static_cast<size_t>(id - 1)); }

void SingtonData::upJobFishData(int id) { upJobFishData(id, 1); }

void SingtonData::upJobFishData(int id, int cout) {
    jobData& j = *getJobDt(id);
    j.fishNum += cout;
    if (j.fishNum >= j.needNum && j.step == 0) j.step = 1;
    SaveMyData();
}

void SingtonData::upScoreDt(int id) {
    scoreData& s = *getScoreDt(id);
    if (s.step != 0) return;
    s.fishNum += 1;
    if (s.fishNum >= s.needNum) s.step = 1;
    SaveMyData();
}

void SingtonData::upScoreDtO(int id) {
    scoreData& s = *getScoreDt(id);
    if (s.step == 0) s.fishNum = 0;
    SaveMyData();
}

void SingtonData::reRankJobDt() {
    for (size_t i = 0; i < mysaveData.lsJobs.size(); ++i) {
        const jobData& j = mysaveData.lsJobs[i];
        if (j.step == 1) reRankJobDt(true, j.rank);
        else if (j.step == 2) reRankJobDt(false, j.rank);
    }
    SaveMyData();
}

// Only rank values change, never the list order. With rank 4 and top set, ranks 1, 2 and 3 become
// 2, 3 and 4, and the moved job gets 1.
void SingtonData::reRankJobDt(bool top, int rank) {
    std::vector<jobData>& jobs = mysaveData.lsJobs;
    jobData* moved = nullptr;
    for (jobData& j : jobs)
        if (j.rank == rank && !moved) moved = &j;
    for (jobData& j : jobs) {
        if (&j == moved) continue;
        if (top && j.rank < rank) ++j.rank;
        if (!top && j.rank > rank) --j.rank;
    }
    if (moved) moved->rank = top ? 1 : kJobCount;
}
