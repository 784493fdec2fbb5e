#pragma once
// Keeps a lesson's ring on the live rect of the control its step performs and
// the ring's pointing hand beside it, inside the screen. The control is an
// interface element (its rect) or a field object (its collider, else its
// picture, through the main camera); it is looked up every frame, so a
// control that moves, appears later or changes with the step is followed.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

class TeachAim : public engine::Behaviour {
public:
    // The control of the moment; nullptr leaves the ring where it is. Without
    // it the ring is its step's own control and only its hand is placed.
    std::function<engine::GameObject*()> target;
    // Screen pixels the ring reaches beyond the control on each side.
    float pad = 10;
    // The hand that points at the ring (a child of the ring or of its parent).
    engine::Ref<engine::GameObject> hand;

    // The control's rect on screen (pixels, origin bottom-left); false when it has none.
    static bool screenRectOf(engine::GameObject* go, engine::Rect& out);
    // The control the ring stands on now, or nullptr.
    engine::GameObject* current() const { return target ? target() : nullptr; }
    // Puts the ring and the hand in place now.
    void place();

protected:
    // Placed every frame it is shown, after the frame's moves (also in the
    // frame it opens, before its behaviours have started).
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { onDisable(); }

private:
    void placeHand(const engine::Rect& ring);
    // An interface element that is not part of this step lies at the screen point.
    bool overOther(engine::Vec2 p) const;
    // The screen rects of what the step shows besides its ring and a screen-wide
    // backdrop: its speech box, the speaker's portrait, its words.
    std::vector<engine::Rect> dialogRects() const;
    int hook_ = 0;
    engine::Rect lastRing_;
    int spot_ = -1;  // where the hand stands, chosen for lastRing_
    bool tipClearOnce_ = false;  // spot_ was clear of the step's speech when chosen
};
