/*
 * Passes a button 0 click through the interactable check to its listeners.
 */
#include "engine/Button.h"

namespace engine {

void Button::onPointerClick(PointerEventData& e) {
    if (e.button != 0) return;
    press();
}

void Button::press() {
    if (!isInteractable()) return;
    onClick.invoke();
}

}  // namespace engine
