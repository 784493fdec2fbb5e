#pragma once
// Horizontal blade (the knight's sword wave, the heavy sword's small waves, the
// earth dragon's mini dragons): flies at x velocity -speed, hits each monster
// within reach once and goes when it leaves the widened play area.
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

class Jianqi : public engine::Behaviour {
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
    void update() override;
};
