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
    if (g == nullptr || g->netTime == engine::DateTime::minValue()) return false;
    out = g->netTime;
    return true;
}

bool DailyClock::dayStart(engine::DateTime& out) {
    engine::DateTime t;
    return now(t) && SingtonData::dayBoundary(t, out);
}

std::string DailyClock::stamp(const engine::DateTime& dt) { return CommonSet::GetTimeStamp(dt); }

std::int64_t DailyClock::secondsSince(const std::string& stamp, const engine::DateTime& now) {
    if (stamp.empty()) return -1;
    try {
        const double s = now.totalSecondsSince(CommonSet::GetTime(stamp));
        return static_cast<std::int64_t>(s < 0 ? -s : s);
    } catch (const std::exception&) {
        return -1;  // a damaged stamp counts as none
    }
}

int DailyClock::daysSince(const std::string& stamp, const engine::DateTime& now) {
    const std::int64_t s = secondsSince(stamp, now);
    if (s < 0) return -1;
    return static_cast<int>(s / 3600 / 24);
}

bool DailyClock::askVideo(int type) {
    gomore* g = gomore::Instance.get();
    if (g == nullptr || engine::Engine::current().findWithTag("GroMo") == nullptr) return false;
    if (g->topen.get() == nullptr || !g->topen->rewardVideoAdLoadSuccess) return false;
    g->showExVedio(type);
    SingtonData::getInstance()->SaveMyData();
    return true;
}
