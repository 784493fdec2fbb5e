#pragma once
// Laser: shows its beam parts 0.6 s after creation and is removed 0.5 s later.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class laserGuai : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> mid;
    engine::Ref<engine::GameObject> head;
    float timer = 0;

    engine::Routine delayDestroy(float t);

protected:
    void update() override;
};
