#pragma once
// Aim mark: follows its monster's anchor and is removed 1.1 s after creation.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class zhunxing : public engine::Behaviour {
public:
    float timer = 0;
    engine::Ref<engine::GameObject> lockTar;
    engine::Vec3 pos;

protected:
    void start() override;
    void update() override;
};
