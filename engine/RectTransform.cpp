/*
 * Computes an element's rectangle from its parent's rectangle, its anchors, pivot and size delta,
 * and keeps positions consistent when any of these change. The local position lives in the
 * Transform; the anchored position is derived from it. rect() and worldRect() are cached against
 * the transform's stamp, so each layout change has to call markChanged() before reading them
 * again. Setters then pass the old and new rectangle down through the children, which shift with
 * their anchors.
 */
#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

namespace {
constexpr float kMinScale = 1e-6f;
}

RectTransform* RectTransform::of(GameObject* go) {
    if (auto* rt = go->getComponent<RectTransform>()) return rt;
    auto* rt = go->addComponent<RectTransform>();
    go->transform()->markChanged();
    // Children laid out so far saw an empty parent rectangle.
    rt->rectChanged(Rect{}, rt->rect());
    return rt;
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject()->getComponent<RectTransform>() : nullptr;
}

// Without a parent RectTransform the rectangle is empty, so anchors add nothing and the size is
// just sizeDelta_.
Rect RectTransform::parentRectValue() const {
    const RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

// The result is in local space with the pivot at the origin. For a parent 200 wide, anchors 0 and
// 1, a size delta of -20 and pivot 0.5, the width is 180 and x is -90.
Rect RectTransform::rectFor(const Rect& parent) const {
    const float w = parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float h = parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// The point in the parent's space from which the anchored position is measured: the pivot's share
// of the way between the two anchors. It does not depend on sizeDelta_.
Vec2 RectTransform::anchorReference(const Rect& parent) const {
    return {parent.x + parent.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            parent.y + parent.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

Rect RectTransform::rect() const {
    const Transform* t = transform();
    if (rectStamp_ != t->stamp()) {
        rect_ = rectFor(parentRectValue());
        // The stamp is taken on a clean transform, so any later change moves it.
        t->position();
        rectStamp_ = t->stamp();
    }
    return rect_;
}

Vec2 RectTransform::sizeWithParent() const {
    const Rect r = rect();
    return {r.width, r.height};
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec3 lp = transform()->localPosition();
    return lp.xy() - anchorReference(parentRectValue());
}

void RectTransform::setAnchoredPosition(Vec2 v) {
    const Vec2 p = anchorReference(parentRectValue()) + v;
    const Vec3 lp = transform()->localPosition();
    // z is carried over, as anchoring concerns only x and y.
    transform()->setLocalPosition({p.x, p.y, lp.z});
}

template <class F> void RectTransform::editLayout(F change) {
    // Both values must be read before the change, since they depend on the anchors and pivot.
    // Restoring the anchored position moves the element: in a parent spanning -100 to 100, going
    // from anchors 0.5 to 1 with an anchored x of 10 takes local x from 10 to 110.
    const Vec2 ap = anchoredPosition();
    const Rect before = rect();
    change();
    transform()->markChanged();
    setAnchoredPosition(ap);
    rectChanged(before, rect());
}

void RectTransform::setAnchorMin(Vec2 v) { editLayout([&] { anchorMin_ = v; }); }
void RectTransform::setAnchorMax(Vec2 v) { editLayout([&] { anchorMax_ = v; }); }
void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    editLayout([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::setPivot(Vec2 v) { editLayout([&] { pivot_ = v; }); }

// Needs no restoring of the anchored position, because the anchor reference ignores the size.
void RectTransform::setSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    const Rect before = rect();
    sizeDelta_ = v;
    transform()->markChanged();
    rectChanged(before, rect());
}

void RectTransform::rectChanged(const Rect& before, const Rect& after) {
    // Ends the walk down the tree: below an element whose rectangle stays the same, nothing has to
    // move.
    if (before == after) return;
    for (Transform* ch : transform()->children())
        if (auto* rt = ch->gameObject()->getComponent<RectTransform>()) rt->parentRectChanged(before, after);
}

void RectTransform::parentRectChanged(const Rect& before, const Rect& after) {
    // For a child anchored at 1, a parent growing from -50..50 to -100..100 moves the reference
    // from 50 to 100, so the child shifts by 50 and keeps its anchored position.
    const Vec2 shift = anchorReference(after) - anchorReference(before);
    const Vec3 lp = transform()->localPosition();
    transform()->setLocalPosition({lp.x + shift.x, lp.y + shift.y, lp.z});
    // Both rectangles are computed from the arguments, as the cached one cannot supply the state
    // before the change.
    rectChanged(rectFor(before), rectFor(after));
}

Rect RectTransform::worldRect() const {
    const Transform* t = transform();
    if (worldStamp_ != t->stamp()) {
        worldRect_ = computeWorldRect();
        // Read after computing, because rect() inside computeWorldRect() brings the transform up
        // to date first.
        worldStamp_ = t->stamp();
    }
    return worldRect_;
}

// The upright box around the four transformed corners. For a rotated element it is larger than the
// element: a 2 by 2 square turned by 45 degrees gives about 2.83 by 2.83.
Rect RectTransform::computeWorldRect() const {
    const Rect r = rect();
    const Transform* t = transform();
    const Vec3 corners[4] = {
        t->transformPoint({r.x, r.y, 0}), t->transformPoint({r.xMax(), r.y, 0}),
        t->transformPoint({r.x, r.yMax(), 0}), t->transformPoint({r.xMax(), r.yMax(), 0})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The middle of the rectangle, which differs from the transform's position unless the pivot is
// 0.5, 0.5.
Vec2 RectTransform::screenCenter() const {
    const Rect r = rect();
    return transform()->transformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0}).xy();
}

bool RectTransform::screenPointToLocal(Vec2 screen, Vec2& local) const {
    const Vec3 s = transform()->lossyScale();
    // A flattened element (scale 0, as at the start of a pop-up) has no area.
    if (std::fabs(s.x) < kMinScale || std::fabs(s.y) < kMinScale) return false;
    local = transform()->inverseTransformPoint({screen.x, screen.y, 0}).xy();
    return true;
}

bool RectTransform::containsScreenPoint(Vec2 screen) const {
    Vec2 local;
    // Tested in local space, so a rotated element is hit by its real outline and not by the box of
    // worldRect().
    return screenPointToLocal(screen, local) && rect().contains(local);
}

}  // namespace engine
