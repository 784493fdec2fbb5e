#pragma once
// The pointing hand of a tutorial step: glides `dis` along `dir`, turns, and
// glides back past its start, at `speed` x 10 units a second, on the real
// clock while the battle is paused.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "tutorial/RealClock.h"

namespace engine {
class RectTransform;
}

class shoumove : public engine::Behaviour {
public:
    engine::RectTransform* rt = nullptr;
    engine::Vec3 pos;
    engine::Vec3 stpos;
    float speed = 3;
    engine::Vec2 dir{1, -1};
    float dis = 20;
    RealClock realClock;
    float timDelt = 0;  // takes no part

    // Moves the hand 150 units right; its legs start from there.
    void resetPos();
    // The place the glide swings from: the hand starts again there unless it
    // is already gliding from it.
    void settle(engine::Vec3 base);

protected:
    void start() override;
    void update() override;

private:
    engine::Vec3 base_;
    bool placed_ = false;
};
