#pragma once
// Layout of an interface element, next to its Transform.
// The Transform's localPosition stays the truth: it is the pivot's position relative
// to the parent's pivot. Anchors, pivot and size give the element's rectangle; the
// anchored position is derived from the local position. When a parent's rectangle
// changes (a resized canvas, a wider content strip), children keep their anchored
// positions and stretched children resize, as in the usual interface model.
// The rectangles are cached until the transform's stamp moves (its own or an
// ancestor's edit, a new parent, a change of anchors, pivot or size).
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RectTransform : public Component {
public:
    // The object's RectTransform, added when missing (children already laid out
    // under the object then move with its new rectangle).
    static RectTransform* of(GameObject* go);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    // Changing anchors or pivot keeps the anchored position and size delta.
    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 v);
    void setSizeDelta(Vec2 v);

    // Pivot position relative to the anchor reference point in the parent.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 v);

    // Local rectangle around the pivot (x, y = lower-left corner).
    Rect rect() const;
    // Width and height, with stretched anchors taking their share of the parent.
    Vec2 sizeWithParent() const;
    // Axis-aligned bounds in world space; under a canvas that is screen pixels.
    Rect worldRect() const;
    Rect screenRect() const { return worldRect(); }
    Vec2 screenCenter() const;
    // Screen point in this element's local space; false when the element has no area.
    bool screenPointToLocal(Vec2 screen, Vec2& local) const;
    bool containsScreenPoint(Vec2 screen) const;

    // The parent's RectTransform, or nullptr (then the parent rect is empty).
    RectTransform* parentRect() const;

private:
    Rect parentRectValue() const;
    Rect rectFor(const Rect& parent) const;
    Vec2 anchorReference(const Rect& parent) const;
    // Keeps the anchored position while `change` edits anchors or pivot.
    template <class F> void editLayout(F change);
    void rectChanged(const Rect& before, const Rect& after);
    void parentRectChanged(const Rect& before, const Rect& after);
    Rect computeWorldRect() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    // rect() and worldRect() as of the transform's stamp (0: not computed).
    mutable Rect rect_{};
    mutable Rect worldRect_{};
    mutable std::uint64_t rectStamp_ = 0;
    mutable std::uint64_t worldStamp_ = 0;
};

}  // namespace engine
