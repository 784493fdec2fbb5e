/*
 * Turns the interactable flag and two pointer flags into one state and shows it on the target
 * graphic. Setters and pointer handlers change their field and then call refreshState(), which
 * passes the derived state to applyLook(), where tints and override sprites are written. applied_
 * remembers which kind of look was last put on, so it can be removed after the transition changes.
 */
#include "engine/Selectable.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"

namespace engine {

void Selectable::awake() { refreshState(); }

void Selectable::onEnable() { refreshState(); }

void Selectable::onDisable() {
    // Dropping both flags keeps an old press or highlight from showing after the control is
    // enabled again. Normal is applied directly because currentState() would still give Disabled
    // for a control that is not interactable.
    pointerDown_ = pointerInside_ = false;
    applyLook(State::Normal);
}

void Selectable::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // A press does not survive being switched off, but pointerInside_ does, so switching on again
    // under the pointer shows Highlighted.
    if (!on) pointerDown_ = false;
    refreshState();
}

bool Selectable::isInteractable() const { return interactable_ && isActiveAndEnabled(); }

void Selectable::setTransition(Transition t) {
    applyLook(State::Normal);  // undo the old kind of look first
    transition_ = t;
    refreshState();
}

void Selectable::setColors(const ColorBlock& c) {
    colors_ = c;
    refreshState();
}

void Selectable::setSpriteState(const SpriteState& s) {
    sprites_ = s;
    refreshState();
}

// The graphic found is cached in target_, hence the mutable field. Once setTargetGraphic() was
// called, even with null, the lookup no longer happens.
Graphic* Selectable::targetGraphic() const {
    // Unset: the graphic on this object, which may be added after the control.
    if (!targetSet_ && !target_.get()) target_ = getComponent<Graphic>();
    return target_.get();
}

void Selectable::setTargetGraphic(Graphic* g) {
    // applyLook() reaches only the current target, so the old graphic must get its normal look
    // before it is replaced.
    applyLook(State::Normal);
    target_ = g;
    targetSet_ = true;
    refreshState();
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic()); }

// The order of the tests is the priority. A held pointer that leaves the control gives Normal, and
// Pressed returns when it comes back.
Selectable::State Selectable::currentState() const {
    if (!interactable_) return State::Disabled;
    if (isPressed()) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::refreshState() { applyLook(currentState()); }

void Selectable::applyLook(State s) {
    Graphic* g = targetGraphic();
    if (!g) return;
    // Clear what an earlier kind of transition left behind.
    if (applied_ == Transition::ColorTint && transition_ != Transition::ColorTint) g->setTint(Color::white());
    if (applied_ == Transition::SpriteSwap && transition_ != Transition::SpriteSwap)
        if (Image* img = image()) img->clearOverrideSprite();
    applied_ = transition_;

    if (transition_ == Transition::ColorTint) {
        Color c = colors_.normalColor;
        if (s == State::Highlighted) c = colors_.highlightedColor;
        if (s == State::Pressed) c = colors_.pressedColor;
        if (s == State::Disabled) c = colors_.disabledColor;
        // The multiplier scales alpha too: at 2, the default disabled alpha of 0.5 becomes 1.
        const float m = colors_.colorMultiplier;
        g->setTint({c.r * m, c.g * m, c.b * m, c.a * m});
    } else if (transition_ == Transition::SpriteSwap) {
        Image* img = image();
        if (!img) return;
        const std::string* pic = nullptr;
        if (s == State::Highlighted) pic = &sprites_.highlightedSprite;
        if (s == State::Pressed) pic = &sprites_.pressedSprite;
        if (s == State::Disabled) pic = &sprites_.disabledSprite;
        if (pic && !pic->empty())
            img->setOverrideSprite(*pic);
        else
            img->clearOverrideSprite();
    }
}

void Selectable::onPointerDown(PointerEventData& e) {
    if (e.button != 0 || !isInteractable()) return;
    pointerDown_ = true;
    refreshState();
}

void Selectable::onPointerUp(PointerEventData& e) {
    // Unlike a press, a release is accepted while not interactable, so the pressed flag cannot
    // stick.
    if (e.button != 0) return;
    pointerDown_ = false;
    refreshState();
}

void Selectable::onPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    refreshState();
}

void Selectable::onPointerExit(PointerEventData&) {
    pointerInside_ = false;
    refreshState();
}

}  // namespace engine
