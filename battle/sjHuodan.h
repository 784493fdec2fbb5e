#pragma once
// Fireball of the crystal's fire skill: flies straight and hits the first
// monster of the live list it comes near.
#include <memory>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class SpawnManager;

class sjHuodan : public engine::Behaviour {
public:
    engine::Vec2 _dir{1, 0};
    std::shared_ptr<AttackEventArgs> args;
    float touchDis = 0.5f;
    float xuanzh = 0;
    engine::Ref<SpawnManager> sm;

protected:
    void start() override;
    void update() override;

private:
    void hit(engine::GameObject* guai);
};
