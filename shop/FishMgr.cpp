/*
 * Keeps the fish on screen in step with the saved count fishOnNum. Every two seconds upFish
 * repairs the count, rebuilds the school if fish are missing, and adds those earned since
 * timeFish. New fish come by rebuilding the whole school, which is how the kinds stay distinct. A
 * catch goes through FishRun, which lowers the count before it calls delFish.
 */
#include "shop/FishMgr.h"

#include <algorithm>
#include <numeric>

#include "core/CommonSet.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "shop/FishRun.h"
#include "shop/ShopClock.h"

void FishMgr::start() {
    lsFish.clear();
    timer = 0;
    upFish();
}

void FishMgr::update() {
    timer += static_cast<float>(engine().time().deltaTime());
    if (timer < 2) return;
    timer = 0;
    upFish();
}

int FishMgr::liveCount() const {
    // A Ref that has become empty doesn't count, so lost fish lead to a rebuild.
    return static_cast<int>(std::count_if(lsFish.begin(), lsFish.end(), [](const auto& f) { return f.get(); }));
}

void FishMgr::upFish() {
    SingtonData* sd = SingtonData::getInstance();
    SaveData& sv = sd->mysaveData;
    const int had = sv.fishOnNum;
    sv.fishOnNum = std::clamp(sv.fishOnNum, 0, kMaxFish);
    bool changed = sv.fishOnNum != had;
    if (sv.fishOnNum > 0 && liveCount() < sv.fishOnNum) creatFish(sv.fishOnNum);
    engine::DateTime now;
    if (sv.fishOnNum < kMaxFish && shopclock::netNow(now)) {
        // Whole periods only: 1250 seconds / 600 gives 2, so a pond of 3 grows to 5. A full pond
        // skips this, and the next catch sets timeFish anew.
        const std::int64_t n = shopclock::secondsSince(sv.timeFish, now) / kPeriodSeconds;
        if (n > 0) {
            // The limit is applied in 64 bits, before the cast, so a very long absence can't
            // overflow the int.
            sv.fishOnNum = static_cast<int>(std::min<std::int64_t>(sv.fishOnNum + n, kMaxFish));
            creatFish(sv.fishOnNum);
            sv.timeFish = CommonSet::GetTimeStamp(now);
            changed = true;
        }
    }
    if (changed) sd->SaveMyData();  // the check runs every 2 s: write only news
}

void FishMgr::creatFish(int num) {
    for (auto& f : lsFish)
        if (FishRun* fish = f.get()) engine().destroy(fish->gameObject());
    lsFish.clear();
    setRandFish(num);
}

void FishMgr::shuffle(std::vector<int>& list) {
    const int n = static_cast<int>(list.size());
    // The random index must stay below n, so this relies on getRandInt leaving out its upper
    // bound.
    for (int i = 0; i < n; ++i) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(CommonSet::getRandInt(0, n))]);
}

void FishMgr::setRandFish(int num) {
    std::vector<int> kinds(kMaxFish);
    std::iota(kinds.begin(), kinds.end(), 1);
    for (int i = 0; i < 3; ++i) shuffle(kinds);
    const FatRect born = SingtonData::getInstance()->paoBornRect;
    // Taking the first entries of a shuffled 1-6 list gives each fish a different kind. A fish
    // that makeFish can't supply is skipped.
    for (int i = 0; i < std::min(num, kMaxFish); ++i) {
        FishRun* fish = makeFish ? makeFish(*this, kinds[static_cast<std::size_t>(i)]) : nullptr;
        if (!fish) continue;
        const engine::Vec2 d = CommonSet::AngleToDir(static_cast<float>(CommonSet::getRandInt(150, 215)));
        const engine::Vec3 at = CommonSet::getBornPosPao(born.x1, born.x2, born.y1, born.y2);
        fish->initSet(d, {at.x, at.y});
        lsFish.emplace_back(fish);
    }
}

void FishMgr::delFish(FishRun* fish) {
    auto it = std::find_if(lsFish.begin(), lsFish.end(), [fish](const auto& f) { return f.get() == fish; });
    if (it == lsFish.end()) return;
    // fishOnNum must go down along with this entry, or the next upFish sees too few fish and
    // rebuilds the school.
    lsFish.erase(it);
    engine().destroy(fish->gameObject());
}

void FishMgr::showTip() { shopclock::showTip(*this, tips, shopclock::kNoNetTime); }
