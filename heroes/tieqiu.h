#pragma once
// The falling iron ball of the iron giant's and the lancer's passives: falls
// toward `endPos` at `speed` and bursts there, hitting at most the first two
// listed monsters within 2 and shaking the camera a little.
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
class EffectManager;
class SpawnManager;

class tieqiu : public engine::Behaviour {
public:
    float speed = 10;
    std::shared_ptr<AttackEventArgs> args;
    engine::Vec3 endPos;
    float touchDis = 0.3f;
    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<SpawnManager> sm;
    engine::Ref<engine::GameObject> spawn;
    engine::Ref<EffectManager> effm;
    std::vector<int> guaiIDList;                 // not read
    engine::Vec2 _dir{-0.1f, -0.9f};             // not read
    std::shared_ptr<AttackEventArgs> argsNew;    // not read
    engine::Ref<engine::GameObject> target;      // not read

    void MoveToPoint(float spe, float dt, engine::Vec3 end);
    void luolei();
    // Translates by dir × sped × frame time × 2.2 (nothing calls it).
    void MoveByVector2d(float sped, engine::Vec2 dir);

protected:
    void start() override;
    void update() override;

private:
    bool burst_ = false;
};
