#pragma once
// A value between minValue and maxValue, shown by a fill and a handle and set by
// pressing or dragging along the control (left to right).
#include "engine/Listeners.h"
#include "engine/Ref.h"
#include "engine/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    Listeners<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    // Changing the range or rounding re-clamps the value.
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool on);

    float value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); listeners run on a change.
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    // 0..1 across the range (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float t);

    // The fill stretches from the left to the value; the handle stands at the value.
    RectTransform* fillRect() const { return fill_.get(); }
    void setFillRect(RectTransform* rt);
    RectTransform* handleRect() const { return handle_.get(); }
    void setHandleRect(RectTransform* rt);

    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onInitializePotentialDrag(PointerEventData& e) override;

protected:
    void awake() override;
    void onEnable() override;

private:
    float clampValue(float v) const;
    void set(float v, bool notify);
    void updateVisuals();
    void updateDrag(Vec2 screen);

    float min_ = 0;
    float max_ = 1;
    bool whole_ = false;
    float value_ = 0;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
};

}  // namespace engine
