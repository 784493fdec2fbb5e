#pragma once
// Angled blade of the heavy slash: turned to its direction at start, flies at
// 6.6 units/s along it, hits each monster within reach once and goes when it
// leaves the scene rectangle.
#include <memory>
#include <vector>

#include "core/AttackEventArgs.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Rigidbody2D;
}

class SpawnManager;

class qiZjAtk : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody2D> body;
    std::vector<int> guaiIDList;
    std::shared_ptr<AttackEventArgs> args;
    engine::Ref<engine::GameObject> spawn;
    engine::Ref<SpawnManager> sm;
    float touchDis = 0.5f;
    float speed = 0;  // not used
    engine::Vec2 _dir{1, 0};
    float xuanzh = 0;

protected:
    void awake() override;
    void start() override;
    void update() override;
};
