#pragma once
// Base of drawn interface elements (Image, Text): colour and raycast target.
// A graphic is drawn and hit only under an active, enabled canvas and while its own
// object is active and the graphic enabled. A graphic with alpha 0 and raycastTarget
// still catches the pointer, so invisible panels can block the field behind them.
#include "engine/Behaviour.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine {

class RectTransform;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on);

    // Colour multiplier of a button's state (not part of color()).
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }

    // The RectTransform on the same object, added when missing.
    RectTransform* rectTransform();
    const RectTransform* rectTransform() const;

    // Fills a draw request in screen pixels; false when nothing is to be drawn.
    bool buildDrawRequest(DrawRequest& out) const;
    // Whether the screen point falls on this graphic's rectangle (and inside its masks).
    bool hitTest(Vec2 screen) const;
    // The screen rectangle its masks leave visible; false when no mask is above it.
    bool maskRect(Rect& out) const;

protected:
    explicit Graphic(Color c) : color_(c) {}
    void awake() override;
    // Kind-specific fields of the request (sprite, text, fill).
    virtual bool fillKind(DrawRequest& out) const = 0;

private:
    Color color_;
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
