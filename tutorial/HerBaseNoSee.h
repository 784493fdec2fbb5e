#pragma once
// An invisible tap catcher over an overlay: a press closes the overlay (its
// parent). `pam` 1 also resumes the battle, 2 marks the speed hint seen; any
// other value than 0, 1, 2 ignores presses.
#include "engine/Behaviour.h"
#include "engine/PointerEvents.h"

class HerBaseNoSee : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    int pam = 0;

    void doByPam();
    void onPointerDown(engine::PointerEventData& e) override;
};
