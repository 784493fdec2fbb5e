#pragma once
// A scroll view: dragging moves the content inside the viewport, kept within the
// content's bounds (Clamped). With inertia the content glides on after a drag and
// slows down. Normalised positions run 0..1: horizontally 0 shows the content's
// left edge, vertically 0 shows its bottom edge.
#include "engine/Behaviour.h"
#include "engine/Listeners.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType : std::uint8_t { Unrestricted, Clamped };

    // Raised with normalizedPosition() in the frame's late update when the content moved.
    Listeners<Vec2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* rt) { content_ = rt; }
    // The visible area; by default this object's own rectangle.
    RectTransform* viewport() const;
    void setViewport(RectTransform* rt) { viewport_ = rt; }

    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movement_; }
    void setMovementType(MovementType m) { movement_ = m; }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    // Share of the speed kept after one second.
    float decelerationRate() const { return deceleration_; }
    void setDecelerationRate(float r) { deceleration_ = math::clamp01(r); }

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedOn(0); }
    void setHorizontalNormalizedPosition(float v) { setNormalizedOn(0, v); }
    float verticalNormalizedPosition() const { return normalizedOn(1); }
    void setVerticalNormalizedPosition(float v) { setNormalizedOn(1, v); }

    void onInitializePotentialDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;

protected:
    void lateUpdate() override;
    void onDisable() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    bool ready() const;
    Bounds viewBounds() const;
    Bounds contentBounds() const;
    // Content pivot in viewport space, and back.
    Vec2 contentPosition() const;
    void setContentPosition(Vec2 viewLocal);
    // Correction that keeps the content within bounds after moving it by delta.
    Vec2 clampOffset(Vec2 delta) const;
    float normalizedOn(int axis) const;
    void setNormalizedOn(int axis, float v);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Clamped;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace engine
