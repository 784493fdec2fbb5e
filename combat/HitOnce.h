#pragma once
// Base of the objects that pass through monsters and hit each one once (the
// rolling log, the heroes' blades): the body, the wave director and the list
// of the monsters already hit. The kind moves the object and says when it is gone.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Rigidbody2D;
}

class SpawnManager;

class HitOnce : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody2D> body;
    std::vector<int> guaiIDList;
    engine::Ref<engine::GameObject> spawn;
    engine::Ref<SpawnManager> sm;
    float touchDis = 0.5f;
    float speed = 0;

protected:
    void awake() override;
    void start() override;
    // True the first time it is asked for `guai`, which is then listed as hit.
    bool firstHit(const engine::GameObject* guai);
};
