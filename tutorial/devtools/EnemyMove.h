#pragma once
// Developer mover: its rigid body walks left at a steady speed.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Rigidbody2D;
}

class EnemyMove : public engine::Behaviour {
public:
    float speed = 0;
    engine::Ref<engine::Rigidbody2D> body;

    // Not called: the body follows the "Horizontal" axis.
    void KeyboardControl();

protected:
    void awake() override;
    void fixedUpdate() override;
};
