/*
 * Turns the network time held by gomore into a day start, and stored stamps into elapsed or
 * remaining seconds. The day helpers return false while netTime still has its minimum value, and
 * cooldownLeft takes its moment from the caller. A stamp that throws while being read counts as
 * long past, so it ends a cooldown instead of blocking it.
 */
#include "shop/ShopClock.h"

#include <limits>
#include <stdexcept>

#include "core/CommonSet.h"
#include "core/QiyData.h"
#include "core/SingtonData.h"
#include "core/ZarvoScript.h"
#include "core/gomore.h"
#include "engine/Behaviour.h"
#include "engine/RefUi.h"
#include "engine/Routine.h"

namespace {

engine::Routine hideLater(engine::Ref<engine::GameObject> tip) {
    co_await engine::wait::seconds(2);
    engine::setShown(tip, false);
}

}  // namespace

namespace shopclock {

bool netNow(engine::DateTime& now) {
    const gomore* g = gomore::Instance.get();
    if (!g || g->netTime == engine::DateTime::minValue()) return false;
    now = g->netTime;
    return true;
}

bool dayStart(engine::DateTime& start) {
    engine::DateTime now;
    return netNow(now) && SingtonData::dayBoundary(now, start);
}

bool beforeDay(const std::string& stamp, const engine::DateTime& start) {
    try {
        return CommonSet::GetTime(stamp) < start;
    } catch (const std::exception&) {
        return true;
    }
}

std::int64_t secondsSince(const std::string& stamp, const engine::DateTime& now) {
    try {
        return CommonSet::DateDiff2(now, CommonSet::GetTime(stamp)).count() / 1000;
    } catch (const std::exception&) {
        // Larger than an int cooldown in practice, so callers comparing it with one find the wait
        // over.
        return std::numeric_limits<std::int32_t>::max();
    }
}

int cooldownLeft(const QiyData& q, const engine::DateTime& now) {
    if (!q.ifTiming) return 0;
    const std::int64_t e = secondsSince(q.timeStr, now);
    // With cd 300 and 120 seconds elapsed this gives 180; at exactly 300 elapsed it gives 0.
    return e < q.cd ? static_cast<int>(q.cd - e) : 0;
}

bool videoReady() {
    const gomore* g = gomore::Instance.get();
    return g && g->topen.get() && g->topen->rewardVideoAdLoadSuccess;
}

bool askVideo(int type) {
    if (!videoReady()) return false;
    gomore::Instance->showExVedio(type);
    SingtonData::getInstance()->SaveMyData();
    return true;
}

void showTip(engine::Behaviour& owner, const engine::Ref<engine::GameObject>& tip, const std::string& text) {
    if (!tip) return;
    engine::setLabel(tip, text);
    engine::setShown(tip, true);
    // Without this stop, the wait begun by an earlier notice would hide the new text before its
    // two seconds are up.
    owner.stopRoutine("tip");
    owner.startRoutine("tip", hideLater(tip));
}

}  // namespace shopclock
