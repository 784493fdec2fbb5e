#pragma once
// Base of the blades that pass through monsters: each monster within
// `touchDis` is hit once. The kind moves the blade and says when it is gone.
#include <memory>
#include <vector>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Rigidbody2D;
}

class SpawnManager;

class PierceBlade : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody2D> body;
    std::vector<int> guaiIDList;
    std::shared_ptr<AttackEventArgs> args;
    engine::Ref<engine::GameObject> spawn;
    engine::Ref<SpawnManager> sm;
    float touchDis = 0.5f;
    float speed = 0;

protected:
    void awake() override;
    void start() override;
    // Hits every monster within reach that this blade has not hit yet.
    void hitNewGuai();
};
