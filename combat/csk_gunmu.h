#pragma once
// Rolling log (card 14): rolls towards +x at 5 units a second and knocks up
// each monster in front of it once; gone when it leaves the scene.
#include <memory>
#include <vector>

#include "core/CardEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Rigidbody2D;
}

class SpawnManager;

class csk_gunmu : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody2D> body;
    std::vector<int> guaiIDList;
    std::shared_ptr<CardEventArgs> args;
    engine::Ref<engine::GameObject> spawn;
    engine::Ref<SpawnManager> sm;
    float touchDis = 0.5f;
    float speed = 0;

protected:
    void awake() override;
    void start() override;
    void update() override;
};
