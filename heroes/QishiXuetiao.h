#pragma once
// Keeps the knight's health bar 0.9 above its head, with the rotation it had at start.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class QishiXuetiao : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> com;  // only tested for presence
    float rat = 0;                        // z rotation taken at start
    engine::Ref<engine::GameObject> Head;
    engine::Vec3 det{0, 0.9f, 0};

protected:
    void start() override;
    void update() override;
    void fixedUpdate() override;

private:
    void follow();
};
