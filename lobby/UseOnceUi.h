#pragma once
// A one-shot effect on the lobby interface (the upgrade rings): reinit shows
// it, punches its scale and hides it again after `seconds`. One made for a
// single play starts playing by itself.
#include "engine/Behaviour.h"

class UseOnceUi : public engine::Behaviour {
public:
    float seconds = 0.5f;
    // Made for one play (the level-up effect): destroyed instead of hidden.
    bool destroyAfter = false;

    void reinit();
    // Plays since the last reinit.
    bool playing() const { return left_ > 0; }

protected:
    void start() override;
    void update() override;

private:
    float left_ = 0;
};
