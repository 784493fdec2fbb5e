#pragma once
// One fish of the lobby pond: swims inside the pond's rectangle and is caught
// when tapped.
#include "core/FatRect.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class AudioManager;
class UISetting;

class FishRun : public engine::Behaviour {
public:
    static constexpr float kSpeed = 72;  // pond units a second

    int id = 1;  // kind: names its picture
    engine::Vec2 dir{};
    engine::Vec2 pos{};
    engine::Vec3 herScal{1.5f, 1.5f, 1.5f};
    FatRect paoRect{};

    // Places the fish at `at` heading along `d` (x turned round half the time).
    void initSet(engine::Vec2 d, engine::Vec2 at);
    // Tap: catch.
    void ButtonClick();
    // One swim step of `dt` seconds.
    void swim(float dt);

protected:
    void awake() override;
    void update() override;

private:
    void face();
};
