/*
 * Moves a content rectangle beneath a viewport, by drag, by glide or by normalized position. Edges
 * and positions are compared in the viewport's local space, and setContentPosition() converts the
 * result back. Drag events place the content directly, while lateUpdate() measures its speed, and
 * once the drag ends the same method spends that speed as a glide. Dragging and gliding both pass
 * through clampOffset(), and listeners hear of a move in lateUpdate(), whichever path caused it.
 */
#include "engine/ScrollRect.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/RectTransform.h"

namespace engine {

namespace {
// Overshoot up to this size is left alone, so rounding at an edge does not trigger a correction,
// which would also stop a glide.
constexpr float kEdgeTolerance = 0.001f;
float& at(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float at(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return gameObject()->getComponent<RectTransform>();
}

// Must hold before the bounds and position helpers are called, since they use both rectangles
// without a null check.
bool ScrollRect::ready() const { return content_.get() && viewport(); }

ScrollRect::Bounds ScrollRect::viewBounds() const {
    const Rect r = viewport()->rect();
    return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
    const RectTransform* c = content_.get();
    const Transform* view = viewport()->transform();
    const Rect r = c->rect();
    const Vec2 local[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}};
    Bounds b{{0, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        // Goes from content space through world space to viewport space. All four corners are
        // needed because under rotation any of them can be the outermost.
        const Vec2 p = view->inverseTransformPoint(c->transform()->transformPoint({local[i].x, local[i].y, 0})).xy();
        if (i == 0) {
            b.min = b.max = p;
            continue;
        }
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    const Bounds vb = viewBounds();
    const Vec2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = at(vb.size(), axis) - at(b.size(), axis);
        if (excess <= 0) continue;
        // Example: view 0..100, content 40..100 with pivot 1. The excess is 40, the shift -20 and
        // the centre 70 - 20 = 50, so the box becomes 0..100 and content resting on the right edge
        // counts as in place.
        const float shift = -excess * (at(pivot, axis) - 0.5f);
        const float center = (at(b.min, axis) + at(b.max, axis)) * 0.5f + shift;
        const float half = at(vb.size(), axis) * 0.5f;
        at(b.min, axis) = center - half;
        at(b.max, axis) = center + half;
    }
    return b;
}

Vec2 ScrollRect::contentPosition() const {
    return viewport()->transform()->inverseTransformPoint(content_.get()->transform()->position()).xy();
}

void ScrollRect::setContentPosition(Vec2 viewLocal) {
    Transform* ct = content_.get()->transform();
    const float z = ct->position().z;
    const Vec3 w = viewport()->transform()->transformPoint({viewLocal.x, viewLocal.y, 0});
    ct->setPosition({w.x, w.y, z});
}

Vec2 ScrollRect::clampOffset(Vec2 delta) const {
    Vec2 offset;
    if (movement_ == MovementType::Unrestricted) return offset;
    const Bounds vb = viewBounds();
    const Bounds cb = contentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        // Example: view 0..100, content -50..150, delta 70. The left edge would land at 20, so the
        // offset is -20. Both edges cannot be inside the view at once, because contentBounds() is
        // at least view-sized.
        const float minOffset = at(vb.min, axis) - (at(cb.min, axis) + at(delta, axis));
        const float maxOffset = at(vb.max, axis) - (at(cb.max, axis) + at(delta, axis));
        if (minOffset < -kEdgeTolerance)
            at(offset, axis) = minOffset;
        else if (maxOffset > kEdgeTolerance)
            at(offset, axis) = maxOffset;
    }
    return offset;
}

float ScrollRect::normalizedOn(int axis) const {
    if (!ready()) return 0;
    const Bounds vb = viewBounds();
    const Bounds cb = contentBounds();
    const float hidden = at(cb.size(), axis) - at(vb.size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    if (hidden <= 0 || math::approximately(at(cb.size(), axis), at(vb.size(), axis)))
        return at(vb.min, axis) > at(cb.min, axis) ? 1.0f : 0.0f;
    // View 0..100 over content -50..150 hides 100, which gives (0 + 50) / 100 = 0.5.
    return (at(vb.min, axis) - at(cb.min, axis)) / hidden;
}

void ScrollRect::setNormalizedOn(int axis, float v) {
    // A NaN would fail the small-move test below and could end up in the content's position.
    if (!ready() || std::isnan(v)) return;
    if (movement_ == MovementType::Clamped) v = math::clamp01(v);
    const Bounds vb = viewBounds();
    const Bounds cb = contentBounds();
    const float hidden = at(cb.size(), axis) - at(vb.size(), axis);
    // Inverse of normalizedOn(): with view 0..100, content -50..150 and v = 0.25, the left edge
    // should be at -25, a move of 25.
    const float wantMin = at(vb.min, axis) - v * hidden;
    const float move = wantMin - at(cb.min, axis);
    if (std::fabs(move) <= 0.01f) return;
    Vec2 p = contentPosition();
    at(p, axis) += move;
    setContentPosition(p);
    at(velocity_, axis) = 0;
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
    setNormalizedOn(0, p.x);
    setNormalizedOn(1, p.y);
}

void ScrollRect::onInitializePotentialDrag(PointerEventData& e) {
    if (e.button != 0) return;
    velocity_ = {};
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
    if (e.button != 0 || !ready()) return;
    if (!viewport()->screenPointToLocal(e.position, pointerStart_)) return;
    contentStart_ = contentPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& e) {
    if (!dragging_ || e.button != 0 || !ready()) return;
    Vec2 local;
    if (!viewport()->screenPointToLocal(e.position, local)) return;
    const Vec2 now = contentPosition();
    // Measured from the start of the drag, not from the previous event. After pulling 30 past an
    // edge, the content stays put until the pointer has come back by those 30.
    Vec2 target = contentStart_ + (local - pointerStart_);
    if (!horizontal_) target.x = now.x;
    if (!vertical_) target.y = now.y;
    // clampOffset() reads the content's present bounds, so it needs the step from the present
    // position, not the target itself.
    target += clampOffset(target - now);
    setContentPosition(target);
}

void ScrollRect::onEndDrag(PointerEventData& e) {
    if (e.button != 0) return;
    dragging_ = false;
}

void ScrollRect::onDisable() {
    // A drag cut off by disabling is forgotten, and onDrag() does nothing until a new
    // onBeginDrag().
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::lateUpdate() {
    if (!ready()) return;
    const float dt = engine().time().unscaledDeltaTime();
    const Vec2 now = contentPosition();
    if (!dragging_) {
        Vec2 target = now;
        if (velocity_ != Vec2{}) {
            for (int axis = 0; axis < 2; ++axis) {
                float& v = at(velocity_, axis);
                if (!inertia_ || !(axis == 0 ? horizontal_ : vertical_)) {
                    v = 0;
                    continue;
                }
                // The power makes the slowdown independent of frame length: at a rate of 0.135, a
                // speed of 1000 falls to 135 after one second, however many frames that took.
                // Speeds below 1 are cut to zero so the glide ends.
                v *= std::pow(deceleration_, dt);
                if (std::fabs(v) < 1) v = 0;
                at(target, axis) += v * dt;
            }
        }
        // Content that ended up out of bounds (a glide, a smaller strip) is put back.
        const Vec2 offset = clampOffset(target - now);
        // An axis that had to be corrected has hit an edge and stops; the other axis may glide on.
        for (int axis = 0; axis < 2; ++axis)
            if (at(offset, axis) != 0) at(velocity_, axis) = 0;
        target += offset;
        if (target != now) setContentPosition(target);
    } else if (inertia_ && dt > 0 && hasPrev_) {
        const Vec2 measured = (now - prevPosition_) / dt;
        // Smooths the measured speed: a frame of 0.02 s takes over a fifth of the new value, and
        // one of 0.1 s or longer takes it whole.
        const float k = math::clamp01(dt * 10);
        velocity_ = velocity_ + (measured - velocity_) * k;
    }
    const Vec2 after = contentPosition();
    // The first pass has no earlier position and raises nothing. Since prevPosition_ gets the
    // value read before the listeners ran, a move made by a listener is reported in the next late
    // update.
    if (hasPrev_ && after != prevPosition_) onValueChanged.invoke(normalizedPosition());
    prevPosition_ = after;
    hasPrev_ = true;
}

}  // namespace engine
