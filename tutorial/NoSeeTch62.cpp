// Placement lesson: the catcher between steps 2 and 3.
#include "tutorial/NoSeeTch62.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "tutorial/PanelNe62.h"

// Waits for a press the step accepts, then counts half a second down in update() before freezing
// the battle and opening the next panel.
void NoSeeTch62::update() {
    if (nextIn_ >= 0) {
        nextIn_ -= engine().time().deltaTime();
        if (nextIn_ > 0) return;
        nextIn_ = -1;
        engine().time().setTimeScale(0);
        if (engine::GameObject* next = ne63.get()) next->setActive(true);
        return;
    }
    if (pressed_ || !engine().service<engine::Input>().getMouseButtonDown(0)) return;
    onPress();
}

void NoSeeTch62::onPress() {
    engine::Transform* parent = transform()->parent();
    auto* step = parent ? parent->gameObject()->getComponent<PanelNe62>() : nullptr;
    if (!step || !step->canClickNext) return;
    pressed_ = true;
    // Moved far off rather than deactivated, because update() on this child must keep running to
    // finish the count-down.
    parent->setLocalPosition({0, 3000, 0});
    nextIn_ = 0.5f;
}
