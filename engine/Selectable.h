#pragma once
// Base of the interactive controls (Button, Slider, InputField): the interactable
// flag and the look of the states (normal, highlighted, pressed, disabled) on a
// target graphic, by colour tint or by picture swap.
#include <string>

#include "engine/Behaviour.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"

namespace engine {

class Graphic;
class Image;

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition : std::uint8_t { None, ColorTint, SpriteSwap };
    enum class State : std::uint8_t { Normal, Highlighted, Pressed, Disabled };
    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.784f, 0.784f, 0.784f, 1};
        Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
        float colorMultiplier = 1;
    };
    // Pictures of the states; "" keeps the image's own picture. The normal
    // picture is the image's sprite().
    struct SpriteState {
        std::string highlightedSprite;
        std::string pressedSprite;
        std::string disabledSprite;
    };

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Interactable, and the object active and this control enabled.
    bool isInteractable() const;

    Transition transition() const { return transition_; }
    void setTransition(Transition t);
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& c);
    const SpriteState& spriteState() const { return sprites_; }
    void setSpriteState(const SpriteState& s);

    // The graphic that shows the state; by default the one on this object.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g);
    // The target graphic when it is an Image.
    Image* image() const;

    State currentState() const;
    bool isPressed() const { return pointerDown_ && pointerInside_; }

    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void onPointerEnter(PointerEventData& e) override;
    void onPointerExit(PointerEventData& e) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // Applies the current state's look to the target graphic.
    void refreshState();

private:
    void applyLook(State s);

    mutable Ref<Graphic> target_;
    bool targetSet_ = false;
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState sprites_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    Transition applied_ = Transition::None;  // what the last look changed
};

}  // namespace engine
