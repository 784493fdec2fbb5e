/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. Presses
 * and drags become a fraction of the track in updateDrag, then a value in setNormalizedValue, and
 * reach set, which alone stores value_ and decides whether listeners run. Changes to the range or
 * rounding also go through set, so they can notify too.
 */
#include "engine/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"

namespace engine {

float Slider::clampValue(float v) const {
    // NaN fails both comparisons below and would be stored, so it becomes the minimum first.
    if (std::isnan(v)) v = min_;
    // Low bound first, so an inverted range settles on minValue.
    if (v < min_) v = min_;
    else if (v > max_) v = max_;
    if (whole_) v = std::nearbyint(v);  // halves to even
    return v;
}

void Slider::set(float v, bool notify) {
    const float nv = clampValue(v);
    if (nv == value_) return;
    value_ = nv;
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
}

void Slider::setMinValue(float v) {
    min_ = v;
    set(value_, true);
    // set returns early when the value still fits, yet its place has moved: 15 in 10..20 stands at
    // 0.5, but at 0.375 once the minimum is 12.
    updateVisuals();
}

void Slider::setMaxValue(float v) {
    max_ = v;
    set(value_, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
    whole_ = on;
    set(value_, true);
    updateVisuals();
}

float Slider::normalizedValue() const {
    if (math::approximately(min_, max_)) return 0;
    return math::clamp01((value_ - min_) / (max_ - min_));
}

void Slider::setNormalizedValue(float t) { setValue(math::lerp(min_, max_, t)); }

void Slider::setFillRect(RectTransform* rt) {
    fill_ = rt;
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* rt) {
    handle_ = rt;
    updateVisuals();
}

void Slider::awake() {
    Selectable::awake();
    updateVisuals();
}

void Slider::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* f = fill_.get()) {
        Image* img = f->gameObject()->getComponent<Image>();
        // A filled image keeps full anchors and is cut by its fill amount; otherwise the rect
        // itself stretches, its right anchor standing at t.
        if (img && img->type() == Image::Type::Filled) {
            img->setFillAmount(t);
            f->setAnchors({0, 0}, {1, 1});
        } else {
            f->setAnchors({0, 0}, {t, 1});
        }
    }
    if (RectTransform* h = handle_.get()) h->setAnchors({t, 0}, {t, 1});
}

void Slider::updateDrag(Vec2 screen) {
    // Positions are measured across the handle's track, else the fill's, else the control.
    RectTransform* area = nullptr;
    if (RectTransform* h = handle_.get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fill_.get()) area = f->parentRect();
    if (!area) area = gameObject()->getComponent<RectTransform>();
    if (!area) return;
    Vec2 local;
    if (!area->screenPointToLocal(screen, local)) return;
    const Rect r = area->rect();
    if (r.width <= 0) return;
    // With r.x -50, width 200 and local.x 0 the fraction is 0.25; over 0..10 that is 2.5, or 2
    // with whole numbers.
    setNormalizedValue(math::clamp01((local.x - r.x) / r.width));
}

void Slider::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (e.button != 0 || !isInteractable()) return;
    updateDrag(e.position);
}

void Slider::onDrag(PointerEventData& e) {
    if (e.button != 0 || !isInteractable()) return;
    updateDrag(e.position);
}

void Slider::onInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
