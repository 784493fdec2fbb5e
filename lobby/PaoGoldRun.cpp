/*
 * Moves a gold bubble around the coin area, bounces it off the area's edges and off the buttons it
 * must not cover, and bursts it into coins when clicked. initSet gives it direction, place and
 * price; update then moves it until a click sets the burst flag, which stops the drift and starts
 * the routine that makes the coins and destroys the bubble. Positions are in the parent area's
 * local coordinates, and the buttons' screen rectangles are converted to them before any test.
 */
#include "lobby/PaoGoldRun.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/AudioManager.h"
#include "core/CommonSet.h"
#include "core/GameTags.h"
#include "core/SingtonData.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Tagged.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "lobby/UISetting.h"

namespace {

// The edges themselves count as outside.
bool inside(const engine::Rect& r, engine::Vec3 at) {
    return at.x > r.x && at.x < r.xMax() && at.y > r.y && at.y < r.yMax();
}

}  // namespace

// The five parts add up to the price: 2000 gives five times 400, while 7 gives 7 and four zeros.
std::array<int, 5> PaoGoldRun::coinPrices(int price) {
    if (price % 5 == 0) return {price / 5, price / 5, price / 5, price / 5, price / 5};
    return {price, 0, 0, 0, 0};
}

void PaoGoldRun::initSet(engine::Vec3 direction, engine::Vec3 position, int gold) {
    dir = direction;
    // Read before offButtons, which tests candidate places against this rectangle.
    paoRect = SingtonData::getInstance()->paoRect;
    pos = offButtons(position);
    price = gold;
    transform()->setLocalPosition(pos);
    transform()->setLocalScale({1, 1, 1});
}

// Each active button's rectangle is widened by half the bubble's size on every side, so the bubble
// can be tested as a point. A 100 by 40 button and a 60 by 60 bubble give 160 by 100. Without a
// parent or RectTransform the list is empty.
std::vector<engine::Rect> PaoGoldRun::keptOff() const {
    std::vector<engine::Rect> out;
    engine::Transform* area = transform()->parent();
    auto* self = engine::RectTransform::of(gameObject());
    if (!area || !self) return out;
    const engine::Vec2 half = self->sizeDelta() * 0.5f;
    for (const auto& ref : keepOut) {
        engine::GameObject* b = ref.get();
        if (!b || !b->activeInHierarchy()) continue;
        const engine::Rect r = engine::RectTransform::of(b)->screenRect();
        const engine::Vec3 lo = area->inverseTransformPoint({r.x, r.y, 0});
        const engine::Vec3 hi = area->inverseTransformPoint({r.xMax(), r.yMax(), 0});
        // Taking the minimum and the absolute difference keeps the rectangle valid even if the
        // conversion flips an axis.
        const float x0 = std::min(lo.x, hi.x) - half.x;
        const float y0 = std::min(lo.y, hi.y) - half.y;
        out.push_back({x0, y0, std::fabs(hi.x - lo.x) + 2 * half.x, std::fabs(hi.y - lo.y) + 2 * half.y});
    }
    return out;
}

bool PaoGoldRun::within(const std::vector<engine::Rect>& rects, engine::Vec3 at) {
    return std::any_of(rects.begin(), rects.end(), [at](const engine::Rect& r) { return inside(r, at); });
}

engine::Vec3 PaoGoldRun::offButtons(engine::Vec3 at) const {
    const std::vector<engine::Rect> rects = keptOff();
    auto free = [&](engine::Vec3 p) {
        return p.x > paoRect.x1 && p.x < paoRect.x2 && p.y > paoRect.y1 && p.y < paoRect.y2 && !within(rects, p);
    };
    // The first rectangle that holds the point decides. Candidates lie 1 unit beyond its sides and
    // must also be clear of the other buttons and inside the area; if none is, the point is kept.
    for (const engine::Rect& r : rects) {
        if (!inside(r, at)) continue;
        // Out by the nearest of its sides that leaves the bubble free.
        const engine::Vec3 sides[] = {{r.x - 1, at.y, at.z}, {r.xMax() + 1, at.y, at.z},
                                      {at.x, r.y - 1, at.z}, {at.x, r.yMax() + 1, at.z}};
        const engine::Vec3* best = nullptr;
        for (const engine::Vec3& p : sides)
            if (free(p) && (!best || (p - at).length() < (*best - at).length())) best = &p;
        return best ? *best : at;
    }
    return at;
}

void PaoGoldRun::start() {
    if (!ui)
        if (engine::GameObject* c = engine().find("Canvas")) ui = c->getComponent<UISetting>();
    paoRect = SingtonData::getInstance()->paoRect;
    if (auto* b = gameObject()->getComponent<engine::Button>())
        b->onClick.addListener([ref = engine::Ref<PaoGoldRun>(this)] {
            if (PaoGoldRun* p = ref.get()) p->ButtonClick();
        });
}

void PaoGoldRun::update() {
    if (burst) return;
    // 90 units a second for a direction of length 1, so 1.5 units in a frame of 1/60 s.
    const engine::Vec3 next = pos + dir * (engine().time().deltaTime() * 90);
    if (next.x > paoRect.x1 && next.x < paoRect.x2 && next.y > paoRect.y1 && next.y < paoRect.y2) {
        // A button ahead turns the bubble back along the way that enters it; one
        // already over a button (the screen changed size) drifts on off it.
        const std::vector<engine::Rect> rects = keptOff();
        if (!within(rects, next) || within(rects, pos)) {
            pos = next;
            transform()->setLocalPosition(pos);
            return;
        }
        // Each axis is tried alone to find which movement enters the button, and that one is
        // reversed. If neither or both enter, as at a corner, both are reversed. The bubble stays
        // put for this frame.
        const bool xEnters = within(rects, {next.x, pos.y, pos.z});
        const bool yEnters = within(rects, {pos.x, next.y, pos.z});
        if (xEnters || !yEnters) dir.x = -dir.x;
        if (yEnters || !xEnters) dir.y = -dir.y;
        return;
    }
    if (next.x >= paoRect.x2 || next.x <= paoRect.x1) dir.x = -dir.x;
    if (next.y >= paoRect.y2 || next.y <= paoRect.y1) dir.y = -dir.y;
}

void PaoGoldRun::ButtonClick() {
    if (burst) return;
    // Set before anything else, so a second click cannot pay out again and update leaves the
    // bubble where it burst.
    burst = true;
    if (auto* au = engine::tagged<AudioManager>(engine(), GameData::tagAudio)) au->playEffct(43);
    SingtonData::getInstance()->upJobFishData(18);
    startRoutine("bursting", bursting());
}

engine::Routine PaoGoldRun::bursting() {
    const std::array<int, 5> prices = coinPrices(price);
    const double delays[] = {0, 0.02, 0.01, 0.005, 0.01};  // coins at 0, 0.02, 0.03, 0.035, 0.045 s
    for (std::size_t i = 0; i < prices.size(); ++i) {
        if (delays[i] > 0) co_await engine::wait::seconds(delays[i]);
        const engine::Vec2 d = CommonSet::AngleToDir(static_cast<float>(CommonSet::getRandInt(0, 360)));
        // Each coin appears 100 units from the bubble in a random direction. Parts of price 0 are
        // passed on too, so five calls are made for any price while the controller lives.
        if (UISetting* u = ui.get()) u->makeCoin(pos + engine::Vec3{d.x, d.y, 0} * 100, prices[i], doubleCoins);
    }
    co_await engine::wait::seconds(0.005);
    // Comes last, because the routine reads the bubble's own fields until the final coin is made.
    engine().destroy(gameObject());
}
