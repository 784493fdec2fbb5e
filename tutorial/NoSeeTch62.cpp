// Placement lesson: the catcher between steps 2 and 3.
#include "tutorial/NoSeeTch62.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "tutorial/PanelNe62.h"

void NoSeeTch62::update() {
    if (pressed_ || !engine().service<engine::Input>().getMouseButtonDown(0)) return;
    onPress();
}

void NoSeeTch62::onPress() {
    engine::Transform* parent = transform()->parent();
    auto* step = parent ? parent->gameObject()->getComponent<PanelNe62>() : nullptr;
    if (!step || !step->canClickNext) return;
    pressed_ = true;
    parent->setLocalPosition({0, 3000, 0});
    startRoutine(openNext());
}

engine::Routine NoSeeTch62::openNext() {
    co_await engine::wait::seconds(0.5f);
    engine().time().setTimeScale(0);
    if (engine::GameObject* next = ne63.get()) next->setActive(true);
}
