#pragma once
// A control that runs its click listeners when tapped.
// A click fires when the pointer is released over the same control that took the
// press (a drag handled by a parent, such as a scroll view, cancels it).
#include "engine/Listeners.h"
#include "engine/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Listeners<> onClick;

    void onPointerClick(PointerEventData& e) override;
    // Runs the listeners as a tap would (nothing while not interactable).
    void press();
};

}  // namespace engine
