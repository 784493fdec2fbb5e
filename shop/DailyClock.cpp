/*
 * Reads the network time from the gomore instance and measures stored stamps against it. Callers
 * fetch the time with now first and pass it to secondsSince or daysSince, which share one parser
 * and so treat bad stamps alike. Nothing here falls back on the device clock.
 */
#include "shop/DailyClock.h"

#include <cstdlib>
#include <stdexcept>

#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "core/ZarvoScript.h"
#include "core/gomore.h"
#include "engine/Engine.h"

bool DailyClock::now(engine::DateTime& out) {
    gomore* g = gomore::Instance.get();
    // minValue marks a time that has not arrived; `out` is then left unchanged.
    if (g == nullptr || g->netTime == engine::DateTime::minValue()) return false;
    out = g->netTime;
    return true;
}

bool DailyClock::dayStart(engine::DateTime& out) {
    engine::DateTime t;
    return now(t) && SingtonData::dayBoundary(t, out);
}

std::string DailyClock::stamp(const engine::DateTime& dt) { return CommonSet::GetTimeStamp(dt); }

namespace {

// Signed seconds from the stamp to `now`; false for an empty or damaged stamp.
bool signedSeconds(const std::string& stamp, const engine::DateTime& now, double& out) {
    if (stamp.empty()) return false;
    try {
        out = now.totalSecondsSince(CommonSet::GetTime(stamp));
        return true;
    } catch (const std::exception&) {
        return false;  // a damaged stamp counts as none
    }
}

}  // namespace

std::int64_t DailyClock::secondsSince(const std::string& stamp, const engine::DateTime& now) {
    double s = 0;
    if (!signedSeconds(stamp, now, s)) return -1;
    // A clock that went back has let no time pass.
    return s < 0 ? 0 : static_cast<std::int64_t>(s);
}

int DailyClock::daysSince(const std::string& stamp, const engine::DateTime& now) {
    double s = 0;
    if (!signedSeconds(stamp, now, s)) return -1;
    // The sign is dropped, so a stamp two days ahead gives 2 just as one two days back does. 90000
    // seconds are 25 hours, which gives 1.
    const auto whole = static_cast<std::int64_t>(s < 0 ? -s : s);
    return static_cast<int>(whole / 3600 / 24);
}

bool DailyClock::askVideo(int type) {
    gomore* g = gomore::Instance.get();
    if (g == nullptr || engine::Engine::current().findWithTag("GroMo") == nullptr) return false;
    // Checked before the request, so a false result means that nothing was asked for and nothing
    // was saved.
    if (g->topen.get() == nullptr || !g->topen->rewardVideoAdLoadSuccess) return false;
    g->showExVedio(type);
    SingtonData::getInstance()->SaveMyData();
    return true;
}
